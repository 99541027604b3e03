/*
 * Start-up helpers: they register the embedded assets, give the requested font names their
 * substitutes and load the toolkit's Danish texts, with a static in the first and last to make a
 * repeated call harmless.
 */
#include "platform/resources.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <QFont>
#include <QStringList>
#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the generated resource file; it must be
// used outside any namespace.
static void RegisterAssets() { Q_INIT_RESOURCE(assets); }

void InitZorvelResources()
{
    static bool registered = false;
    if (registered)
        return;
    RegisterAssets();
    registered = true;
}

void InstallFontSubstitutes()
{
    // Qt turns to substitutes when the requested family is missing, trying them in list order.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier"),
                               QStringList{QStringLiteral("Liberation Mono"), QStringLiteral("Courier New")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"), QStringList{QStringLiteral("Liberation Mono")});
}

void InstallDanishToolkitTexts()
{
    static QTranslator* translator = nullptr;
    if (translator)
        return;
    // The application object becomes the owner, so it must exist by now. The pointer stays set
    // even if loading fails, so a later call does not try again.
    translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Danish, QLocale::Denmark), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}
