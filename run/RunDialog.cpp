/*
 * Builds the Run box and turns its closing into a result code. OK and Enter reach accept, which
 * hands the field's text to the launcher and closes the box only if the launcher says it may;
 * Cancel, Escape and the window's close button end in reject. Both finish through done, whose
 * number exec returns to main.
 */
#include "run/RunDialog.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "run/Launcher.h"

namespace Run {
namespace {

// The box is laid out in dialog units: a quarter of the font's average character width across
// and an eighth of its height down, so it keeps its proportions with any font.
class DialogUnits {
public:
    // Average width of the 52 letters, rounded: dividing by 26 gives twice the average, and adding
    // 1 before halving rounds it. A total of 390 pixels gives 15, then 16 / 2 = 8 for an average
    // of 7.5.
    explicit DialogUnits(const QFontMetrics& metrics)
        : baseX_((metrics.horizontalAdvance(
                      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                      26 +
                  1) /
                 2),
          baseY_(metrics.height()) {}
    // Adding half the divisor rounds to the nearest pixel: with baseX_ 7, X(145) is 1017 / 4 =
    // 254.
    int X(int units) const { return (units * baseX_ + 2) / 4; }
    int Y(int units) const { return (units * baseY_ + 4) / 8; }

private:
    int baseX_;
    int baseY_;
};

}  // namespace

RunDialog::RunDialog(Launcher& launcher, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      launcher_(launcher),
      edit_(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Run"));
    const DialogUnits units(fontMetrics());

    // 151 x 57 units: the text at (3, 3) 145 x 19, the field at (3, 23) 145 x 14, OK at (46, 40)
    // and Cancel at (98, 40), both 50 x 14.
    auto* text = new QLabel(
        QStringLiteral("Type the name of a program, folder, or document, and Windows will open it "
                       "for you."),
        this);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setFixedWidth(units.X(145));
    text->setMinimumHeight(units.Y(19));

    edit_->setObjectName(QStringLiteral("typedText"));
    // The same limit at which RunTypedText cuts the text, so nothing typed here is dropped later.
    edit_->setMaxLength(kMaxTypedText);
    edit_->setMinimumHeight(units.Y(14));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    // Otherwise Enter would press Cancel while it has the focus, instead of the default OK.
    cancel->setAutoDefault(false);
    for (QPushButton* button : {ok, cancel}) {
        button->setFixedWidth(units.X(50));
        button->setMinimumHeight(units.Y(14));
    }
    connect(ok, &QPushButton::clicked, this, &RunDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &RunDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(units.X(2));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(units.X(3), units.Y(3), units.X(3), units.Y(3));
    layout->setSpacing(units.Y(2));
    layout->addWidget(text);
    layout->addWidget(edit_);
    layout->addSpacing(units.Y(1));
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void RunDialog::accept() {
    if (launcher_.RunTypedText(edit_->text())) {
        done(kStarted);
    } else {
        edit_->setFocus();
    }
}

// QDialog also sends Escape and window closing here, so they give kCancelled and not QDialog's own
// 0.
void RunDialog::reject() {
    done(kCancelled);
}

void RunDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    raise();
    activateWindow();
    edit_->setFocus();
}

}  // namespace Run
