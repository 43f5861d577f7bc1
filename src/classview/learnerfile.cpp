#include "classview/learnerfile.h"

#include "classview/classexport.h"
#include "classview/csvfields.h"
#include "record/csvexport.h"
#include "store/historylines.h"
#include "store/runcodec.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace k04d {

namespace {

// A header of Results' CSV is known by most of its column titles: one or two
// may have been worded otherwise by an earlier version.
constexpr int kTitlesToKnowAHeader = 8;

enum Column { Started, Finished, ExerciseColumn, Variant, Kind, Items, RightFirstTime, MissedItems = 10 };
constexpr int kColumns = 11;

bool isUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text);
    return !decoder.hasError();
}

std::optional<Exercise> exerciseNamed(const QString &name)
{
    for (Exercise exercise : kAllExercises)
        if (name == QLatin1String(exerciseNumber(exercise)))
            return exercise;
    return std::nullopt;
}

std::optional<int> countIn(const QString &text, int most)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok && number >= 0 && number <= most ? std::optional<int>(number) : std::nullopt;
}

// Where each column of the file's version stands: by its title where the
// header has it, else where the version puts it.
QList<int> columnsOf(const QStringList &header, const SavedTexts &texts)
{
    QList<int> at;
    for (int column = 0; column < kColumns; ++column) {
        const qsizetype named = header.indexOf(texts.header.value(column));
        at.append(named >= 0 ? int(named) : column);
    }
    return at;
}

std::optional<RunRecord> runFrom(const QStringList &fields, const QList<int> &at, const SavedTexts &texts)
{
    const auto field = [&](Column column) { return fields.value(at[column]); };
    if (fields.size() <= *std::max_element(at.cbegin(), at.cend()))
        return std::nullopt;
    RunRecord run;
    run.started = QDateTime::fromString(field(Started), Qt::ISODate).toUTC();
    run.finished = QDateTime::fromString(field(Finished), Qt::ISODate).toUTC();
    const std::optional<Exercise> exercise = exerciseNamed(field(ExerciseColumn));
    const std::optional<int> items = countIn(field(Items), 1000000);
    const std::optional<int> right = items ? countIn(field(RightFirstTime), *items) : std::nullopt;
    if (!run.started.isValid() || !run.finished.isValid() || !exercise || !right)
        return std::nullopt;
    run.exercise = *exercise;
    run.items = *items;
    if (field(Variant) != texts.normal && field(Variant) != texts.plus)
        return std::nullopt;
    run.plus = field(Variant) == texts.plus;
    if (field(Kind) != texts.wholeRun && field(Kind) != texts.mistakes)
        return std::nullopt;
    run.kind = field(Kind) == texts.mistakes ? RunKind::Mistakes : RunKind::Whole;
    std::optional<QList<MissedItem>> missed = missedItemsFrom(field(MissedItems), texts);
    // Every item not right first time has its line: a cell that says otherwise was not read right.
    if (!missed || missed->size() != *items - *right)
        return std::nullopt;
    run.missed = std::move(*missed);
    return run;
}

// The records after the header.
void readCsvRuns(LearnerFile &file, CsvFields &records, const QStringList &header, const SavedTexts &texts)
{
    file.format = LearnerFile::Format::ResultsCsv;
    file.language = texts.language;
    const QList<int> at = columnsOf(header, texts);
    while (!records.atEnd()) {
        const std::optional<QStringList> fields = records.next();
        if (fields && fields->size() == 1 && fields->first().trimmed().isEmpty())
            continue; // a blank line
        std::optional<RunRecord> run = fields ? runFrom(*fields, at, texts) : std::nullopt;
        if (run)
            file.runs.append(std::move(*run));
        else
            ++file.linesLeftOut;
    }
}

void readHistoryRuns(LearnerFile &file, const QByteArray &bytes)
{
    file.format = LearnerFile::Format::History;
    const store::HistoryLines lines = store::sortLines(bytes);
    if (lines.kind == store::HistoryLines::Kind::Newer) {
        file.problem = FileProblem::Newer;
        return;
    }
    file.runs = lines.runs;
    // A torn last line (the file copied while the program wrote it) is left out as well.
    const bool unended = !lines.damaged.isEmpty() && !lines.damaged.endsWith('\n');
    file.linesLeftOut = int(lines.damaged.count('\n')) + (unended ? 1 : 0) + (lines.torn.isEmpty() ? 0 : 1);
}

// The language whose header the line is, or nothing.
const SavedTexts *headerLanguage(const QStringList &titles, const QList<SavedTexts> &languages)
{
    const SavedTexts *best = nullptr;
    int bestCount = 0;
    for (const SavedTexts &texts : languages) {
        int count = 0;
        for (const QString &title : texts.header)
            count += titles.contains(title) ? 1 : 0;
        if (count > bestCount) {
            best = &texts;
            bestCount = count;
        }
    }
    return bestCount >= kTitlesToKnowAHeader ? best : nullptr;
}

// A marked CSV: its first line, then the header in the language the first line names.
void readMarkedCsv(LearnerFile &file, const QByteArray &bytes, qsizetype from, QByteArrayView mark,
                   const QList<SavedTexts> &languages)
{
    const QByteArray rest = mark.sliced(qstrlen(kResultsCsvMark)).toByteArray().trimmed();
    const qsizetype blank = rest.indexOf(' ');
    bool ok = false;
    const int version = rest.left(blank < 0 ? rest.size() : blank).toInt(&ok);
    const QString language = blank < 0 ? QString() : QString::fromUtf8(rest.sliced(blank + 1).trimmed());
    if (!ok || version < 1) {
        file.problem = FileProblem::NotOurs;
        return;
    }
    if (version > kResultsCsvVersion) {
        file.problem = FileProblem::Newer;
        return;
    }
    const auto texts = std::find_if(languages.cbegin(), languages.cend(),
                                    [&](const SavedTexts &each) { return each.language == language; });
    if (texts == languages.cend()) {
        file.problem = FileProblem::OtherLanguage;
        file.detail = language;
        return;
    }
    CsvFields records(bytes, from);
    const QStringList header = records.next().value_or(QStringList());
    readCsvRuns(file, records, header, *texts);
}

} // namespace

LearnerFile readLearnerFile(const QString &path, const QList<SavedTexts> &languages)
{
    const QFileInfo info(path);
    LearnerFile file;
    file.fileName = info.fileName();
    file.learner = info.completeBaseName();
    QFile device(path);
    if (!device.open(QIODevice::ReadOnly)) {
        file.problem = FileProblem::Unreadable;
        file.detail = device.errorString();
        return file;
    }
    if (device.size() > kLargestLearnerFile) {
        file.problem = FileProblem::TooLarge;
        return file;
    }
    // The start alone tells whether the file is one of ours: a foreign file costs no more.
    QByteArray bytes = device.read(kFirstLineLimit);
    const bool whole = device.atEnd();
    const qsizetype start = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0; // a spreadsheet's byte-order mark
    const qsizetype lineEnd = bytes.indexOf('\n', start);
    if (bytes.trimmed().isEmpty() && whole) {
        file.problem = device.error() == QFileDevice::NoError ? FileProblem::Empty : FileProblem::Unreadable;
        file.detail = device.error() == QFileDevice::NoError ? QString() : device.errorString();
        return file;
    }
    // Read up to the last line break only, where a character may have been cut at the end.
    const QByteArrayView checked = whole ? QByteArrayView(bytes) : QByteArrayView(bytes).first(bytes.lastIndexOf('\n') + 1);
    if (bytes.contains('\0') || !isUtf8(checked)) {
        file.problem = FileProblem::NotText;
        return file;
    }
    if (lineEnd < 0 && !whole) {
        file.problem = FileProblem::LongFirstLine;
        return file;
    }
    QByteArrayView first = QByteArrayView(bytes).sliced(start, (lineEnd < 0 ? bytes.size() : lineEnd) - start);
    if (first.endsWith('\r'))
        first.chop(1);
    const qsizetype next = lineEnd < 0 ? bytes.size() : lineEnd + 1;
    const auto readRest = [&] {
        if (whole)
            return true;
        bytes += device.readAll();
        if (device.error() == QFileDevice::NoError)
            return true;
        file.problem = FileProblem::Unreadable;
        file.detail = device.errorString();
        return false;
    };

    const QStringList titles = CsvFields(first).next().value_or(QStringList());
    if (first.startsWith(kClassSummaryMark)) {
        file.problem = FileProblem::ClassSummary;
    } else if (first.startsWith(kResultsCsvMark)) {
        // Its first cell: a spreadsheet that saved the file again may have added empty ones.
        const QByteArray mark = titles.value(0).toUtf8();
        if (readRest())
            readMarkedCsv(file, bytes, next, mark, languages);
    } else if (store::headerVersion(first) > 0 || store::decodeRun(first)) {
        if (readRest())
            readHistoryRuns(file, start > 0 ? bytes.sliced(start) : bytes);
    } else if (const SavedTexts *texts = headerLanguage(titles, languages)) {
        if (readRest()) {
            CsvFields records(bytes, next);
            readCsvRuns(file, records, titles, *texts);
        }
    } else {
        file.problem = FileProblem::NotOurs;
    }
    if (!file.skipped() && file.runs.isEmpty())
        file.problem = file.linesLeftOut > 0 ? FileProblem::NothingReadable : FileProblem::NoRuns;
    return file;
}

} // namespace k04d
