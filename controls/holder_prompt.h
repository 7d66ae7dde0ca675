#pragma once

#include "platform/prompt.h"

#include <utility>

/// Asks whose the new card is. A cancel answers with the empty name.
inline void askForHolder(Window& owner, std::function<void(const QString& titolare)> answered)
{
    prompt(owner, "Titolare della nuova cartella:", std::move(answered));
}
