#pragma once
// The strip along the top of the device frame: the program's title at the left and, at the
// right, the help button and the "OK" button that a full-screen window asks for (the handheld's
// title-bar OK button). Its height is the frame's work-area top.

#include <QWidget>

class QToolButton;

namespace GuiPrimitives {

class TitleStrip : public QWidget {
public:
    TitleStrip(const QString& title, QWidget* parent);

    QToolButton* OkButton() const { return ok_; }
    QToolButton* HelpButton() const { return help_; }
    void SetTitle(const QString& title);
    const QString& Title() const { return title_; }
    void SetOkVisible(bool visible);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceButtons();

    QString title_;
    QToolButton* ok_;
    QToolButton* help_;
};

}  // namespace GuiPrimitives
