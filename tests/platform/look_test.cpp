/*
 * Checks how the windows look and what a screen reader is told. Most tests hand a check to the
 * tour, which walks through the home screen, both games, the about box and the prompt, and calls
 * the check on the windows open at each stop. The tour ends by leaving the last game, so it can be
 * run again within one test.
 */
#include "tests/support/game_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScopeGuard>

namespace {

class Look : public GameFixture {
protected:
    /// Shows `inspect` every kind of window, with the widest texts in every column.
    void tour(const std::function<void(QWidget&)>& inspect)
    {
        const auto inspectAll = [&] {
            for (QWidget* window : ui::windows())
                inspect(*window);
        };
        // Puts the widest number into one cell of the first row: for column 2 and 88 the card
        // begins 1, 2, 88, 4, 5.
        const auto cardWith = [](int widest, int column) {
            Numbers numbers = range(1, 15);
            numbers[column] = widest;
            return numbers;
        };

        ui::hover(ui::control(home(), "Command1(0)"));
        inspectAll();

        openClassroomGame();
        inspectAll();
        // Twenty cards, one for each column and notation. The widest number depends on the
        // notation: 54 is cinquantaquattro, 77 Seventy Seven and 88 LXXXVIII.
        for (int column = 0; column < 5; ++column)
            for (const auto& [key, widest] :
                 {std::pair{"numi", 88}, {"iti", 54}, {"engli", 77}, {"romi", 88}})
                makeCard(key, "Niccolò", cardWith(widest, column));
        click("infi");
        draw({54});
        inspectAll();
        ui::close(ui::window("frmAbout"));
        draw({88});
        inspect(game());
        click("parti");

        openOnScreenGame();
        click("Command2");
        ui::window("Prompt").setFocus(); // no blinking cursor
        inspectAll();
        ui::answerPrompt("Niccolò");
        // 88 comes last so that it is the number on display while the whole board is marked.
        draw(range(1, 87) + Numbers{89, 90, 88});
        inspectAll();
        click("Command3");
    }
};

TEST_F(Look, NoTextIsClippedOrRunsIntoTheNextColumn)
{
    tour([](QWidget& window) {
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            // A dialog's labels can also be found through its parent window; they are left to the
            // dialog's own inspection.
            if (!label->isVisible() || label->text().isEmpty() || label->window() != &window)
                continue;
            const QString name = label->objectName();
            SCOPED_TRACE((window.objectName() + ' ' + name + ' ' + label->text()).toStdString());

            // A line's height may include more white space than the box: the ink must fit.
            const QFontMetrics metrics = label->fontMetrics();
            const int flags = label->alignment() | (label->wordWrap() ? Qt::TextWordWrap : 0);
            QRect ink = metrics.boundingRect(label->contentsRect(), flags, label->text());
            // Less than two line heights means a single line. Its tight box is measured from the
            // baseline, so it is moved down by the ascent to where the text is drawn.
            if (ink.height() < 2 * metrics.height())
                ink = metrics.tightBoundingRect(label->text())
                          .translated(ink.left(), ink.top() + metrics.ascent());
            EXPECT_TRUE(label->rect().contains(ink)) << ink;
            EXPECT_TRUE(label->parentWidget()->rect().contains(ink.translated(label->pos())));

            if (name.startsWith("Cart1")) {
                // If the next column's cell overlapped this one, it would be found at this corner
                // instead.
                EXPECT_EQ(label->parentWidget()->childAt(label->geometry().topRight()), label);
            }
            // The font asked for and the one in use differ when Qt had to substitute another.
            EXPECT_EQ(label->fontInfo().family(), label->font().family()) << "font not installed";
        }
    });
}

TEST_F(Look, ADarkDesktopThemeChangesNothing)
{
    const auto pictures = [this] {
        QList<QImage> images;
        // Starts the random numbers over, so that each tour shows the same numbers and the
        // pictures can be compared.
        random = {};
        tour([&](QWidget& window) { images.append(window.grab().toImage()); });
        return images;
    };
    // The palette belongs to the whole application and must be put back even when the ASSERT below
    // leaves early.
    const auto restore =
        qScopeGuard([before = QApplication::palette()] { QApplication::setPalette(before); });
    pictures(); // leaves the focus on the home screen where the next two tours find it
    const QList<QImage> light = pictures();
    QApplication::setPalette(QPalette(QColor(50, 50, 50), QColor(30, 30, 30)));
    const QList<QImage> dark = pictures();

    ASSERT_EQ(light.size(), dark.size());
    for (int i = 0; i < light.size(); ++i)
        EXPECT_TRUE(light[i] == dark[i]) << "window " << i << " of the tour";
}

TEST_F(Look, AScreenReaderCanNameEveryButtonAndReadEveryLabel)
{
    const auto spoken = [](QWidget* control) {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    };
    tour([&](QWidget& window) {
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            EXPECT_TRUE(button->isHidden() || !spoken(button).isEmpty())
                << button->objectName().toStdString();
        }
        for (QLabel* label : window.findChildren<QLabel*>())
            EXPECT_EQ(spoken(label), label->text());
    });
}

TEST_F(Look, AButtonShowsItsColourAndEachOfItsStates)
{
    EXPECT_EQ(ui::colourOf(home(), "Command1(0)"), Qt::red);
    auto& button = ui::control<QAbstractButton>(home(), "Command1(0)");
    QList<QImage> seen;
    const auto looksNew = [&] {
        seen.append(button.grab().toImage());
        // The picture was just added, so a count of 1 means that no earlier state looked the same.
        return seen.count(seen.last()) == 1;
    };
    // Only records the plain look for the others to differ from.
    looksNew();
    button.setDown(true);
    EXPECT_TRUE(looksNew()) << "pressed";
    // Released first, so that the focus alone has to make the difference.
    button.setDown(false);
    button.setFocus();
    EXPECT_TRUE(looksNew()) << "focused";
    button.setEnabled(false);
    EXPECT_TRUE(looksNew()) << "disabled";
}

} // namespace
