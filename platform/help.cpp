#include "platform/help.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/dialogs.h"

namespace Platform {

namespace {

// The help documents shipped with the program: HTML files of the embedded
// assets. A help file name (a WinHelp name such as "Zorvel123.HLP") picks
// the document with the same base name, in any case.
const char* const HelpFolder = ":/assets";

QString g_helpFile;
HelpHook g_helpHook;

// A help context n is the anchor "kontekst-n" of the document; context 0 is
// the first topic.
QString ContextAnchor(int context) { return QStringLiteral("kontekst-%1").arg(context); }

QString BaseNameOf(const QString& file)
{
    QString name = file;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(name).completeBaseName();
}

QString ResolveDocument(const QString& file)
{
    const QString base = BaseNameOf(file);
    if (base.isEmpty())
        return QString();
    const QDir folder(QString::fromLatin1(HelpFolder));
    const QStringList documents =
        folder.entryList({QStringLiteral("*.html"), QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
    for (const QString& document : documents) {
        if (QFileInfo(document).completeBaseName().compare(base, Qt::CaseInsensitive) == 0)
            return folder.filePath(document);
    }
    return QString();
}

// A plain top-level window: it stays open beside the program's windows and
// Esc closes it.
class HelpWindow : public QWidget {
public:
    HelpWindow() : QWidget(nullptr, Qt::Window)
    {
        setObjectName(QStringLiteral("HelpWindow"));
        resize(640, 560);
        browser = new QTextBrowser(this);
        browser->setObjectName(QStringLiteral("HelpBrowser"));
        browser->setOpenLinks(true);
        browser->setOpenExternalLinks(false);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser);
    }

    QTextBrowser* browser;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }
};

QPointer<HelpWindow> g_helpWindow;

HelpWindow* TheHelpWindow()
{
    if (!g_helpWindow) {
        g_helpWindow = new HelpWindow;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, g_helpWindow.data(), &QObject::deleteLater);
    }
    return g_helpWindow;
}

void OpenDocument(const QString& document, int context)
{
    HelpWindow* window = TheHelpWindow();
    window->setWindowTitle(QFileInfo(document).completeBaseName() + QStringLiteral(" - Hjælp"));
    const QUrl url = QUrl(QStringLiteral("qrc") + document);
    window->browser->setSource(url);
    // The first topic opens the document, so context 0 is its top; another
    // context scrolls to its anchor when the document has one.
    window->browser->verticalScrollBar()->setValue(0);
    if (context != 0)
        window->browser->scrollToAnchor(ContextAnchor(context));
    if (!window->isVisible())
        KeepAboveStayOnTopWindows(window);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void SetHelpFile(const QString& name) { g_helpFile = name; }

QString HelpFile() { return g_helpFile; }

void SetHelpHook(HelpHook hook) { g_helpHook = std::move(hook); }

void ShowHelp(int context)
{
    if (g_helpHook) {
        g_helpHook(g_helpFile, context);
        return;
    }
    if (g_helpFile.isEmpty()) {
        MessageBox(nullptr, QStringLiteral("Der er ikke angivet nogen hjælpefil, så vejledningen kan ikke vises."),
                   QStringLiteral("Hjælp"));
        return;
    }
    const QString document = ResolveDocument(g_helpFile);
    if (document.isEmpty()) {
        MessageBox(nullptr,
                   QStringLiteral("Hjælpefilen \"%1\" findes ikke, så vejledningen kan ikke vises.").arg(g_helpFile),
                   QStringLiteral("Hjælp"));
        return;
    }
    OpenDocument(document, context);
}

} // namespace Platform
