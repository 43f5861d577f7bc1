// The installed desktop entry, metainfo and icons agree with the program that runs, and
// with the build settings and the licence.
#include "platform/pictures.h"
#include "shell/common.h"
#include "shell/startprogram.h"
#include "support/program.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The keys of the [Desktop Entry] group.
QHash<QString, QString> readDesktopEntry(const QString &path)
{
    // Stays empty when the file cannot be opened, so every key check below fails rather than the
    // test crashing.
    QHash<QString, QString> entry;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    // Each line that starts with '[' turns this on or off, so keys of any other group are skipped
    // even when one follows the [Desktop Entry] group.
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Lines are trimmed first, so an indented group heading still counts.
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QLatin1String("[Desktop Entry]");
        else if (inGroup && line.contains(QLatin1Char('=')))
            entry.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return entry;
}

// Each element's path ("component/releases/release") with its text, and its
// attributes as "path@name".
QMultiHash<QString, QString> readMetainfo(const QString &path)
{
    // Keys are slash-joined element paths from the root, e.g. "component/releases/release", with
    // attributes added as "component/releases/release@version".
    QMultiHash<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return values;
    QXmlStreamReader xml(&file);
    // Names of the elements currently open, from the root down; start elements push and end
    // elements pop.
    QStringList open;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            open << xml.name().toString();
            const QString at = open.join(QLatin1Char('/'));
            for (const QXmlStreamAttribute &attribute : xml.attributes())
                values.insert(at + QLatin1Char('@') + attribute.name().toString(), attribute.value().toString());
            // An empty entry is made for each element, so contains() finds elements that have no
            // text of their own.
            values.insert(at, QString());
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            // replace() overwrites the newest entry for this path, which is the empty one just
            // inserted; for a repeated element, value() later returns the last one read.
            values.replace(open.join(QLatin1Char('/')), xml.text().toString().trimmed());
        } else if (xml.isEndElement()) {
            open.removeLast();
        }
    }
    // A parse error gives an empty hash, which the isEmpty() check in metainfoNamesTheProgram
    // turns into a failure.
    return xml.hasError() ? QMultiHash<QString, QString>() : values;
}

// The texts of one element, or of the elements with one attribute value ("component/url@type=homepage"),
// in the order they stand.
QStringList readMetainfoAddresses(const QString &path, const QString &element)
{
    // "component/url@type=homepage" splits into path "component/url", attribute "type" and value
    // "homepage"; a spec without '@' leaves both empty and matches every element at that path.
    const QString elementPath = element.section(QLatin1Char('@'), 0, 0);
    const QString attribute = element.section(QLatin1Char('@'), 1).section(QLatin1Char('='), 0, 0);
    const QString attributeValue = element.section(QLatin1Char('='), 1);
    QStringList texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(unreadable)")};
    QXmlStreamReader xml(&file);
    QStringList open;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            open << xml.name().toString();
            if (open.join(QLatin1Char('/')) == elementPath
                && (attribute.isEmpty() || xml.attributes().value(attribute) == attributeValue))
                texts << xml.readElementText().trimmed();
            // The reader now sits on the consumed end tag, so the name is popped here; without
            // this the path would keep a stale name and later elements would not match.
            if (xml.isEndElement())
                open.removeLast();
        } else if (xml.isEndElement()) {
            open.removeLast();
        }
    }
    return texts;
}

// All three come from build-time definitions, so the checks follow whatever the build installs.
const QString desktopPath = QStringLiteral(K04D_DESKTOP_FILE);
const QString metainfoPath = QStringLiteral(K04D_METAINFO_FILE);
// Only the file name, because the entry's Exec key is compared with a bare program name that has
// no directory.
const QString executable = QFileInfo(QStringLiteral(K04D_PROGRAM_PATH)).fileName();

} // namespace

class TestDesktopEntry : public QObject
{
    Q_OBJECT

    QString appId;

private slots:
    // startProgram() sets the names the running program gives itself, and the desktop file name
    // becomes the id that every file name below must match.
    void initTestCase()
    {
        // The names are those the running program gives itself.
        k04d::startProgram();
        k04d::test::resetProgram();
        appId = QGuiApplication::desktopFileName();
        // At least two dots, so the id has three or more dot-separated parts.
        QVERIFY(appId.count(QLatin1Char('.')) >= 2);
    }

    void desktopEntryNamesTheProgram()
    {
        const QHash<QString, QString> entry = readDesktopEntry(desktopPath);
        QCOMPARE(QFileInfo(desktopPath).fileName(), appId + QLatin1String(".desktop"));
        QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
        QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Kvatoli 04"));
        // Compared exactly, so any argument or field code after the name fails.
        QCOMPARE(entry.value(QStringLiteral("Exec")), executable);
        // The icon is named by the id, the same name iconsAreTheProgramsIcon looks for under each
        // size folder.
        QCOMPARE(entry.value(QStringLiteral("Icon")), appId);
        // Qt's xcb plugin takes the window class from the application name
        // (WM_CLASS "kva32d04", "Kvatoli 04").
        QCOMPARE(entry.value(QStringLiteral("StartupWMClass")), QCoreApplication::applicationName());
        // Compared as a whole string, trailing ';' included.
        QCOMPARE(entry.value(QStringLiteral("Categories")), QStringLiteral("Education;Languages;Qt;"));
        QVERIFY(!entry.value(QStringLiteral("GenericName")).isEmpty());
        QVERIFY(!entry.value(QStringLiteral("Comment")).isEmpty());
        // The trailing ';' leaves an empty last element, which does not affect the contains()
        // checks.
        const QStringList keywords = entry.value(QStringLiteral("Keywords")).split(QLatin1Char(';'));
        for (const char *word : {"Hungarian", "magyar", "accusative", "suffixes"})
            QVERIFY2(keywords.contains(QLatin1String(word)), word);
        // The desktop's menu describes it in the languages the program speaks; the name stays.
        for (const char *language : {"de", "hu"})
            for (const char *key : {"GenericName", "Comment", "Keywords"}) {
                // Keys such as "Comment[de]"; each must exist and differ from the untranslated
                // value, so a copied English text fails.
                const QString localized = entry.value(QStringLiteral("%1[%2]").arg(QLatin1String(key), QLatin1String(language)));
                QVERIFY2(!localized.isEmpty() && localized != entry.value(QLatin1String(key)),
                         qPrintable(QStringLiteral("%1[%2]").arg(QLatin1String(key), QLatin1String(language))));
            }
        QVERIFY(!entry.contains(QStringLiteral("Name[de]")) && !entry.contains(QStringLiteral("Name[hu]")));
    }

    void metainfoNamesTheProgram()
    {
        const QMultiHash<QString, QString> info = readMetainfo(metainfoPath);
        QVERIFY(!info.isEmpty());
        QCOMPARE(QFileInfo(metainfoPath).fileName(), appId + QLatin1String(".metainfo.xml"));
        // The root element's type attribute, stored as "component@type".
        QCOMPARE(info.value(QStringLiteral("component@type")), QStringLiteral("desktop-application"));
        QCOMPARE(info.value(QStringLiteral("component/id")), appId);
        QCOMPARE(info.value(QStringLiteral("component/name")), QCoreApplication::applicationName());
        QCOMPARE(info.value(QStringLiteral("component/launchable")), appId + QLatin1String(".desktop"));
        QCOMPARE(info.value(QStringLiteral("component/provides/binary")), executable);
        // The release version has to match the version the running program reports.
        QCOMPARE(info.value(QStringLiteral("component/releases/release@version")),
                 QCoreApplication::applicationVersion());
        QCOMPARE(info.value(QStringLiteral("component/metadata_license")), QStringLiteral("CC0-1.0"));
        QCOMPARE(info.value(QStringLiteral("component/project_license")), QStringLiteral("GPL-3.0-or-later"));
        QVERIFY(info.contains(QStringLiteral("component/content_rating@type")));
    }

    // Software centres show the summary on one line beside the name.
    void metainfoSummaryIsShortWithoutFullStop()
    {
        const QString summary = readMetainfo(metainfoPath).value(QStringLiteral("component/summary"));
        QVERIFY(!summary.isEmpty());
        // The 35-character limit counts UTF-16 code units, as QString::size() does.
        QVERIFY2(summary.size() <= 35, qPrintable(summary));
        QVERIFY2(!summary.endsWith(QLatin1Char('.')), qPrintable(summary));
    }

    // Only addresses that the build was given: none is made up when a setting is empty.
    void metainfoAddressesAreTheBuildSettings_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("screenshots") << "component/screenshots/screenshot/image" << QStringLiteral(K04D_SCREENSHOT_URL)
                                     << QStringList{"main-menu.png", "exercise.png"};
        QTest::newRow("homepage") << "component/url@type=homepage" << QStringLiteral(K04D_WEBSITE_URL)
                                  << QStringList{""};
        QTest::newRow("bug tracker") << "component/url@type=bugtracker" << QStringLiteral(K04D_BUGTRACKER_URL)
                                     << QStringList{""};
    }

    void metainfoAddressesAreTheBuildSettings()
    {
        QFETCH(QString, element);
        QFETCH(QString, setting);
        QFETCH(QStringList, files);
        const QStringList found = readMetainfoAddresses(metainfoPath, element);
        // An empty build setting means the element must be absent altogether, not present with
        // empty text.
        if (setting.isEmpty()) {
            QCOMPARE(found, QStringList());
            return;
        }
        QString base = setting;
        // Trailing slashes are removed only when files are appended, so "shots/" becomes
        // "shots/main-menu.png"; a setting compared on its own, like the homepage, must appear
        // exactly as given.
        while (base.endsWith(QLatin1Char('/')) && files != QStringList{""})
            base.chop(1);
        QStringList expected;
        for (const QString &file : files)
            expected << (file.isEmpty() ? base : base + QLatin1Char('/') + file);
        QCOMPARE(found, expected);
    }

    // The About message, LICENSE and the metainfo state the same licence.
    void aboutMessageStatesTheLicenceOfLicenseFile()
    {
        QFile licenseFile(QStringLiteral(K04D_LICENSE_FILE));
        QVERIFY(licenseFile.open(QIODevice::ReadOnly | QIODevice::Text));
        // simplified() folds line breaks and runs of spaces into single spaces, so a heading split
        // across lines still matches the prefix.
        const QString license = QString::fromUtf8(licenseFile.readAll()).simplified();
        QVERIFY(license.startsWith(QStringLiteral("GNU GENERAL PUBLIC LICENSE Version 3,")));
        QCOMPARE(readMetainfo(metainfoPath).value(QStringLiteral("component/project_license")),
                 QStringLiteral("GPL-3.0-or-later"));

        // Collects the messages the program shows, so the About text can be read without a dialog
        // waiting for input.
        k04d::test::MessageLog log;
        k04d::Common::AboutSeen = 1;
        QWidget *menu = k04d::test::openMainMenu();
        k04d::test::control<QAction>(menu, QStringLiteral("mnuabout"))->trigger();
        QWidget *about = k04d::test::visibleWindow(QStringLiteral("sobre"));
        QVERIFY(about);
        // Clicking this picture in the About window has to show exactly one message.
        k04d::test::click(k04d::test::control<QWidget>(about, QStringLiteral("Image2")));
        QCOMPARE(log.messages.size(), 1);
        // The text is split on CR LF and its third line is taken; value(2) gives an empty string
        // when there are fewer lines, so the contains() checks fail instead of reading out of
        // range.
        const QString terms = log.last().text.split(QStringLiteral("\r\n")).value(2);
        QVERIFY2(terms.contains(QStringLiteral("GNU General Public License, version 3 or any later version "
                                               "(GPL-3.0-or-later)")),
                 qPrintable(terms));
        // It names who made the program, as the handbook's About page says it does.
        QVERIFY2(terms.contains(QStringLiteral("made by the Kvatoli 04 developers")), qPrintable(terms));
        // The lesson's texts are named apart from the program, with terms of their own.
        QVERIFY2(terms.contains(QStringLiteral("exercise texts")), qPrintable(terms));
        QVERIFY2(!terms.contains(QStringLiteral("This program may be copied")), qPrintable(terms));
        // Closes what this test opened, so later tests start from the program's initial state.
        k04d::test::resetProgram();
    }

    void iconsAreTheProgramsIcon_data()
    {
        QTest::addColumn<int>("size");
        // The build lists the installed sizes separated by spaces; each one becomes a row named
        // like "48 px".
        for (const QString &size : QStringLiteral(K04D_ICON_SIZES).split(QLatin1Char(' ')))
            QTest::addRow("%s px", qPrintable(size)) << size.toInt();
    }

    void iconsAreTheProgramsIcon()
    {
        QFETCH(int, size);
        // Loaded from the size folder, e.g. "48x48", under the installed icon directory; a missing
        // file gives a null image whose size fails the comparison.
        const QImage icon(QStringLiteral(K04D_ICON_DIR "/%1x%1/").arg(size) + appId + QLatin1String(".png"));
        QCOMPARE(icon.size(), QSize(size, size));

        // The same picture as the program's own icon, rendered at that size.
        const QImage expected = k04d::picture(QStringLiteral(":/resources/icon.svg"))->drawn(QSize(size, size));
        // The file is brought to premultiplied ARGB, so the two images are compared pixel for
        // pixel.
        QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
        // For size 48 this reads pixel (24, 36); it must not be fully transparent, so an empty
        // icon cannot pass just by matching an empty rendering.
        QVERIFY(icon.pixelColor(size / 2, size * 3 / 4).alpha() > 0);
    }
};

QTEST_MAIN(TestDesktopEntry)
#include "test_desktop_entry.moc"
