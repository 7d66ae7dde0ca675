/*
 * Sets the style, palettes, fonts and Qt's Italian texts of the whole application. The
 * QApplication must exist by then, because the translator is owned by it and installed in it.
 */
#include "platform/look.h"

#include "platform/colours.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QToolTip>
#include <QTranslator>

void applyLook()
{
    QApplication::setStyle("Fusion");
    QApplication::setPalette(lightPalette(colours::lightGrey));
    QApplication::setFont(fonts::text());
    QToolTip::setPalette(lightPalette(colours::white));
    QToolTip::setFont(fonts::text(9.75));

    // For Qt's own few words: the cut-and-paste menu of a text field.
    auto* italian = new QTranslator(qApp);
    // If the file cannot be loaded, nothing is installed and Qt keeps its built-in wording.
    if (italian->load("qtbase_it", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(italian);
}

QPalette lightPalette(const QColor& background)
{
    const QPalette derived(colours::lightGrey, background);
    QPalette palette;
    // Setting a role marks it as chosen, and Qt fills roles that are not marked from the inherited
    // palette.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int index = 0; index < QPalette::NColorRoles; ++index) {
            const auto role = static_cast<QPalette::ColorRole>(index);
            palette.setColor(group, role, derived.color(group, role));
        }
    // These must follow the loop, which would overwrite them with the derived colours.
    palette.setColor(QPalette::Highlight, bgr(0xC8762F));
    palette.setColor(QPalette::HighlightedText, colours::white);
    palette.setColor(QPalette::ToolTipBase, bgr(0xE1FFFF));
    palette.setColor(QPalette::ToolTipText, colours::black);
    return palette;
}
