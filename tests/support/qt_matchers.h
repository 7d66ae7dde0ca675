/*
 * Teaches GoogleTest to print Qt values through QDebug, and brings the common matchers into the
 * global namespace for the tests.
 */
#pragma once

#include <QColor>
#include <QDebug>
#include <QRect>
#include <gmock/gmock.h>

#include <concepts>

/// Lets GoogleTest show Qt's values in a failure.
template <typename Value>
requires(std::same_as<Value, QColor> || std::same_as<Value, QPoint> || std::same_as<Value, QRect> ||
         std::same_as<Value, QSize>) std::ostream&
operator<<(std::ostream& out, const Value& value)
{
    return out << QDebug::toString(value).toStdString();
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the global namespace,
// where QString lives.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << QDebug::toString(text).toStdString();
}

MATCHER_P(HasText, part, "")
{
    return arg.contains(part);
}

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;
