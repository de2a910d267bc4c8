#include "gui/HelpWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>

#include "gui/Application.h"
#include "gui/DeviceFrame.h"
#include "gui/TitleStrip.h"
#include "gui/Window.h"

#include <algorithm>

namespace GuiPrimitives {
namespace {

HelpWindow* gCurrent = nullptr;

WindowHandle RootHandle() {
    const Application* application = Application::Current();
    return application && application->Root() ? application->Root()->GetHandle() : nullptr;
}

// The rich-text browser draws no SVG: a picture drawn inline in the help file would come out as
// a line of its labels, and the numbered marks that explain it would double the list's numbers.
// A desktop browser shows both; here they are left out.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    QVariant loadResource(int type, const QUrl& name) override {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource) return resource;
        QString html = resource.typeId() == QMetaType::QByteArray
                           ? QString::fromUtf8(resource.toByteArray())
                           : resource.toString();
        static const QRegularExpression picture(QStringLiteral("<svg\\b.*?</svg>"),
                                                QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression mark(QStringLiteral("<span class=\"num\">[^<]*</span>"));
        html.remove(picture);
        html.remove(mark);
        return html;
    }
};

}  // namespace

HelpWindow::HelpWindow(Window* parent) : FullScreenWindow(parent, "TessarixHelp", "Help") {
    gCurrent = this;
}

HelpWindow::~HelpWindow() {
    if (gCurrent == this) gCurrent = nullptr;
}

HelpWindow* HelpWindow::Current() {
    return gCurrent;
}

void HelpWindow::Create() {
    CreateOnFrame();
    browser_ = new HelpBrowser(GetHandle());
    browser_->setObjectName("HelpBrowser");
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(true);
    browser_->setFrameShape(QFrame::NoFrame);
    browser_->document()->setDocumentMargin(8);
    Relayout();
}

bool HelpWindow::ShowPage(const QUrl& url) {
    if (!browser_ || !url.isLocalFile() || !QFileInfo(url.toLocalFile()).isFile()) return false;
    if (!IsOpen()) {
        DeviceFrame* frame = DeviceFrame::Current();
        previousOwner_ = frame ? frame->DoneButtonOwner() : nullptr;
        previousTitle_ = frame ? frame->Title()->Title() : QString();
        previousFocus_ = QApplication::focusWidget();
        const WindowHandle root = RootHandle();
        rootWasEnabled_ = !root || root->isEnabled();
    }
    // Shown and laid out first: the browser can scroll to an anchor only at its real size.
    Open();
    browser_->setFocus();
    QUrl page = url;
    page.setFragment(QString());
    if (browser_->source() != page) {
        browser_->clearHistory();
        browser_->setSource(page);
    }
    // A long document is laid out bit by bit after loading; the anchor's place is known only
    // once the layout has reached it.
    QTextDocument* document = browser_->document();
    document->documentLayout()->blockBoundingRect(document->lastBlock());
    // The help file's own title, in its language.
    if (DeviceFrame* frame = DeviceFrame::Current();
        frame && !browser_->documentTitle().isEmpty()) {
        frame->Title()->SetTitle(browser_->documentTitle());
    }
    if (url.hasFragment() && !url.fragment().isEmpty()) {
        browser_->scrollToAnchor(url.fragment());
    } else {
        browser_->verticalScrollBar()->setValue(0);
    }
    return !browser_->document()->isEmpty();
}

void HelpWindow::CloseHelp() {
    if (!IsOpen()) return;
    Close();
    if (DeviceFrame* frame = DeviceFrame::Current()) {
        if (!previousTitle_.isEmpty()) frame->Title()->SetTitle(previousTitle_);
        if (previousOwner_) frame->ShowDoneButton(previousOwner_);
    }
    if (const WindowHandle root = RootHandle()) root->setEnabled(rootWasEnabled_);
    // Keys go back where they were; otherwise to the window beneath, never nowhere, so that
    // its Escape still means its own "go back".
    if (previousFocus_ && previousFocus_->isVisible() && previousFocus_->isEnabled()) {
        previousFocus_->setFocus(Qt::OtherFocusReason);
    } else if (previousOwner_) {
        previousOwner_->setFocus(Qt::OtherFocusReason);
    }
    previousOwner_.clear();
    previousFocus_.clear();
}

void HelpWindow::HandleMessage(int code, WParam wParam, LParam) {
    if (code == Message::Command && ClosesWindow(wParam)) CloseHelp();
}

void HelpWindow::Relayout() {
    FullScreenWindow::Relayout();
    if (!browser_ || !GetHandle()) return;
    // Lines of about a hundred characters at most: on a wide window the text keeps a readable
    // column in the middle.
    const QRect area = GetHandle()->rect();
    const int widest = browser_->fontMetrics().averageCharWidth() * 120 +
                       browser_->verticalScrollBar()->sizeHint().width();
    const int width = std::min(area.width(), std::max(widest, 1));
    browser_->setGeometry(area.x() + (area.width() - width) / 2, area.y(), width, area.height());
}

void HelpWindow::Paint(QPainter& painter, const QRect& invalid) {
    // Beside the text column, the page's own colour.
    painter.fillRect(invalid, browser_ ? browser_->palette().color(QPalette::Base) : Qt::white);
}

}  // namespace GuiPrimitives
