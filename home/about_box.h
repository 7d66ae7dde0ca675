#pragma once

#include "platform/window.h"

/// The about box: title, version, description and credit.
class frmAbout final : public Window {
public:
    frmAbout();
};
