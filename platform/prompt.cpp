/*
 * Asks for a line of text in a modal window and passes it to a callback. Every way of closing the
 * window ends in Window::closed: OK stores the text in `answer` first, while Annulla, Esc and the
 * close box leave it empty.
 */
#include "platform/prompt.h"

#include "platform/button.h"
#include "platform/label.h"
#include "platform/program.h"
#include "platform/window.h"

#include <QLineEdit>

#include <utility>

namespace {

class Prompt final : public Window {
public:
    Prompt(Window& owner, const QString& question)
        : Window("Prompt", Kind::Modal, {5400, 1800}, colours::lightGrey, &owner)
    {
        setCaption(program::title);
        setAttribute(Qt::WA_DeleteOnClose);

        new Label(this, "Question", {240, 180}, {.font = fonts::text(12)}, question);
        auto* field = new QLineEdit(this);
        field->setObjectName("Answer");
        field->setAccessibleName(question);
        field->setFont(fonts::text(12));
        field->setGeometry(Place{240, 570, 4920, 450}.pixels());
        auto* ok = new Button(this, "OK", {2520, 1200, 1260, 420},
                              {.caption = "OK", .font = fonts::text(9.75)});
        auto* cancel = new Button(this, "Annulla", {3900, 1200, 1260, 420},
                                  {.caption = "Annulla", .font = fonts::text(9.75)});

        setDefaultButton(ok);
        setCancelButton(cancel);
        // This has to come after setDefaultButton, which moves the focus to OK. Enter in the field
        // still presses OK, as no Button has the focus then.
        field->setFocus();

        connect(ok, &Button::clicked, this, [this, field] {
            answer = field->displayText(); // as the user saw it: a pasted line break is a blank
            close();
        });
        connect(cancel, &Button::clicked, this, &Window::close);
    }

    QString answer;
};

} // namespace

void prompt(Window& owner, const QString& question, std::function<void(const QString&)> answered)
{
    auto* window = new Prompt(owner, question);
    // With `owner` as the context, the connection ends when the owner is destroyed, so the
    // callback cannot run on a dead window.
    QObject::connect(window, &Window::closed, &owner,
                     [window, &owner, answered = std::move(answered)] {
                         // The signal comes from closeEvent, while the prompt is still visible and
                         // modal. Hiding it first frees the other windows for the callback.
                         window->hide();
                         answered(window->answer);
                         owner.activateWindow();
                     });
    window->present();
}
