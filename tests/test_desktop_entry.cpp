// The installed desktop entry, metainfo and icons agree with the program that runs.
#include "shell/startprogram.h"
#include "support/program.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The keys of the [Desktop Entry] group.
QHash<QString, QString> readDesktopEntry(const QString &path)
{
    QHash<QString, QString> entry;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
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
    QMultiHash<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return values;
    QXmlStreamReader xml(&file);
    QStringList open;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            open << xml.name().toString();
            const QString at = open.join(QLatin1Char('/'));
            for (const QXmlStreamAttribute &attribute : xml.attributes())
                values.insert(at + QLatin1Char('@') + attribute.name().toString(), attribute.value().toString());
            values.insert(at, QString());
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            values.replace(open.join(QLatin1Char('/')), xml.text().toString().trimmed());
        } else if (xml.isEndElement()) {
            open.removeLast();
        }
    }
    return xml.hasError() ? QMultiHash<QString, QString>() : values;
}

const QString desktopPath = QStringLiteral(K04D_DESKTOP_FILE);
const QString metainfoPath = QStringLiteral(K04D_METAINFO_FILE);
const QString executable = QFileInfo(QStringLiteral(K04D_PROGRAM_PATH)).fileName();

} // namespace

class TestDesktopEntry : public QObject
{
    Q_OBJECT

    QString appId;

private slots:
    void initTestCase()
    {
        // The names are those the running program gives itself.
        k04d::startProgram();
        k04d::test::resetProgram();
        appId = QGuiApplication::desktopFileName();
        QVERIFY(appId.count(QLatin1Char('.')) >= 2);
    }

    void desktopEntryNamesTheProgram()
    {
        const QHash<QString, QString> entry = readDesktopEntry(desktopPath);
        QCOMPARE(QFileInfo(desktopPath).fileName(), appId + QLatin1String(".desktop"));
        QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
        QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Kvatoli 04"));
        QCOMPARE(entry.value(QStringLiteral("Exec")), executable);
        QCOMPARE(entry.value(QStringLiteral("Icon")), appId);
        // Qt's xcb plugin takes the window class from the application name
        // (WM_CLASS "kva32d04", "Kvatoli 04").
        QCOMPARE(entry.value(QStringLiteral("StartupWMClass")), QCoreApplication::applicationName());
        QCOMPARE(entry.value(QStringLiteral("Categories")), QStringLiteral("Education;Languages;Qt;"));
        QVERIFY(!entry.value(QStringLiteral("GenericName")).isEmpty());
        QVERIFY(!entry.value(QStringLiteral("Comment")).isEmpty());
        const QStringList keywords = entry.value(QStringLiteral("Keywords")).split(QLatin1Char(';'));
        for (const char *word : {"Hungarian", "magyar", "accusative", "suffixes"})
            QVERIFY2(keywords.contains(QLatin1String(word)), word);
    }

    void metainfoNamesTheProgram()
    {
        const QMultiHash<QString, QString> info = readMetainfo(metainfoPath);
        QVERIFY(!info.isEmpty());
        QCOMPARE(QFileInfo(metainfoPath).fileName(), appId + QLatin1String(".metainfo.xml"));
        QCOMPARE(info.value(QStringLiteral("component@type")), QStringLiteral("desktop-application"));
        QCOMPARE(info.value(QStringLiteral("component/id")), appId);
        QCOMPARE(info.value(QStringLiteral("component/name")), QCoreApplication::applicationName());
        QCOMPARE(info.value(QStringLiteral("component/launchable")), appId + QLatin1String(".desktop"));
        QCOMPARE(info.value(QStringLiteral("component/provides/binary")), executable);
        QCOMPARE(info.value(QStringLiteral("component/releases/release@version")),
                 QCoreApplication::applicationVersion());
        QCOMPARE(info.value(QStringLiteral("component/metadata_license")), QStringLiteral("CC0-1.0"));
        QCOMPARE(info.value(QStringLiteral("component/project_license")), QStringLiteral("GPL-3.0-or-later"));
        QVERIFY(info.contains(QStringLiteral("component/content_rating@type")));
        QVERIFY(info.values(QStringLiteral("component/screenshots/screenshot/image")).size() >= 2);
    }

    void iconsAreTheProgramsIcon_data()
    {
        QTest::addColumn<int>("size");
        for (const QString &size : QStringLiteral(K04D_ICON_SIZES).split(QLatin1Char(' ')))
            QTest::addRow("%s px", qPrintable(size)) << size.toInt();
    }

    void iconsAreTheProgramsIcon()
    {
        QFETCH(int, size);
        const QImage icon(QStringLiteral(K04D_ICON_DIR "/%1x%1/").arg(size) + appId + QLatin1String(".png"));
        QCOMPARE(icon.size(), QSize(size, size));

        // The same picture as the program's own icon, rendered at that size.
        QImage expected(size, size, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(QStringLiteral(":/resources/icon.svg")).render(&painter, QRectF(0, 0, size, size));
        painter.end();
        QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
        QVERIFY(icon.pixelColor(size / 2, size * 3 / 4).alpha() > 0);
    }
};

QTEST_MAIN(TestDesktopEntry)
#include "test_desktop_entry.moc"
