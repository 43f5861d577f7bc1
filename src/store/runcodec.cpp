/*
 * Turns a finished run into one compact JSON line and back, and writes and reads the version line
 * that heads the history. Decoding checks every field's type and range and refuses the whole line
 * at the first field that fails, so a run is either read whole or not at all. RunDecoder passes
 * its own pool of texts, so that equal questions, answers and wrong answers across many runs share
 * one QString; the free decodeRun uses no pool.
 */
#include "store/runcodec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <iterator>

namespace k04d::store {

namespace {

const char kHeaderKey[] = "kvatoli04-history";

// The exercises' names in the file are their numbers, which a person reading it knows.
QString nameOf(Exercise exercise)
{
    // The number is written here and exerciseNamed maps it back by trying each exercise in
    // kAllExercises; a number that matches none makes the line unreadable.
    return QString::fromLatin1(exerciseNumber(exercise));
}

std::optional<Exercise> exerciseNamed(const QString &name)
{
    for (Exercise exercise : kAllExercises)
        if (name == QLatin1String(exerciseNumber(exercise)))
            return exercise;
    return std::nullopt;
}

QString timeText(const QDateTime &time)
{
    // Always written in UTC with milliseconds and a Z, which is the 24-character shape that
    // timeFrom reads without the general parser.
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// The number written in `count` digits at `at`, or -1.
int digits(const QString &text, qsizetype at, qsizetype count)
{
    // Example: "0930" at 0 with count 4 builds 0, 9, 93, 930; any non-digit gives -1.
    int number = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        number = number * 10 + (c - u'0');
    }
    return number;
}

std::optional<QDateTime> timeFrom(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    // What this program writes, 2026-12-13T09:00:00.000Z, read without the general parser.
    if (text.size() == 24 && text.at(4) == u'-' && text.at(7) == u'-' && text.at(10) == u'T' && text.at(13) == u':'
        && text.at(16) == u':' && text.at(19) == u'.' && text.at(23) == u'Z') {
        const int parts[] = {digits(text, 0, 4),   digits(text, 5, 2),   digits(text, 8, 2), digits(text, 11, 2),
                             digits(text, 14, 2), digits(text, 17, 2), digits(text, 20, 3)};
        const QDate date(parts[0], parts[1], parts[2]);
        const QTime time(parts[3], parts[4], parts[5], parts[6]);
        // A -1 from digits makes QTime invalid, but QDate accepts negative years, hence the
        // separate check on the year.
        if (parts[0] >= 0 && date.isValid() && time.isValid())
            return QDateTime(date, time, Qt::UTC);
    }
    // Any other ISO form, such as one with an offset, goes through Qt's parser and is turned to
    // UTC.
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        return std::nullopt;
    return time.toUTC();
}

// A whole number that fits an int, or nothing.
std::optional<int> countFrom(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // Negatives, values above 1e9 and fractions such as 2.5 are refused; 1e9 lies below the int
    // maximum, so the cast cannot overflow.
    if (number < 0 || number > 1e9 || number != static_cast<double>(static_cast<int>(number)))
        return std::nullopt;
    return static_cast<int>(number);
}

// The one shared copy of a text, when there is a pool of them.
QString shared(QSet<QString> *pool, const QString &text)
{
    if (!pool)
        return text;
    // insert hands back the element already in the set when an equal text is there, so the stored
    // copy is returned and its data shared.
    return *pool->insert(text);
}

std::optional<MissedItem> missedFrom(const QJsonValue &value, QSet<QString> *pool)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const std::optional<int> item = countFrom(object.value(QLatin1String("item")));
    const std::optional<int> wrongTries = countFrom(object.value(QLatin1String("wrongTries")));
    // All six fields must be present with these types; any other field in the object is ignored.
    if (!item || !wrongTries || !object.value(QLatin1String("question")).isString()
        || !object.value(QLatin1String("answer")).isString()
        || !object.value(QLatin1String("solutionShown")).isBool()
        || !object.value(QLatin1String("wrongAnswers")).isArray())
        return std::nullopt;
    MissedItem missed;
    missed.item = *item;
    missed.question = shared(pool, object.value(QLatin1String("question")).toString());
    missed.answer = shared(pool, object.value(QLatin1String("answer")).toString());
    missed.wrongTries = *wrongTries;
    missed.solutionShown = object.value(QLatin1String("solutionShown")).toBool();
    for (const QJsonValue &typed : object.value(QLatin1String("wrongAnswers")).toArray()) {
        // One wrong answer that is not a string refuses the whole missed item, and with it the
        // run.
        if (!typed.isString())
            return std::nullopt;
        missed.wrongAnswers.append(shared(pool, typed.toString()));
    }
    return missed;
}

} // namespace

QByteArray headerLine()
{
    // A single-key object holding kHistoryVersion, in compact form, without a line break.
    return QJsonDocument(QJsonObject{{QLatin1String(kHeaderKey), kHistoryVersion}}).toJson(QJsonDocument::Compact);
}

int headerVersion(QByteArrayView line)
{
    // A line that is not a JSON object gives an empty object here, so the lookup is undefined and
    // the result 0.
    const QJsonDocument document = QJsonDocument::fromJson(line.toByteArray());
    const QJsonValue version = document.object().value(QLatin1String(kHeaderKey));
    const std::optional<int> number = countFrom(version);
    // 0 stands for no readable version, so a version written as 0 also reads as foreign.
    return number && *number > 0 ? *number : 0;
}

QByteArray encodeRun(const RunRecord &run)
{
    QJsonArray missed;
    for (const MissedItem &item : run.missed) {
        missed.append(QJsonObject{
            {QLatin1String("item"), item.item},
            {QLatin1String("question"), item.question},
            {QLatin1String("answer"), item.answer},
            {QLatin1String("wrongTries"), item.wrongTries},
            {QLatin1String("solutionShown"), item.solutionShown},
            {QLatin1String("wrongAnswers"), QJsonArray::fromStringList(item.wrongAnswers)},
        });
    }
    QJsonObject object{
        {QLatin1String("exercise"), nameOf(run.exercise)},
        {QLatin1String("plus"), run.plus},
        {QLatin1String("kind"), run.kind == RunKind::Whole ? QLatin1String("whole") : QLatin1String("mistakes")},
        {QLatin1String("started"), timeText(run.started)},
        {QLatin1String("finished"), timeText(run.finished)},
        {QLatin1String("items"), run.items},
        {QLatin1String("missed"), missed},
    };
    QJsonArray asked;
    for (int item : run.asked)
        asked.append(item);
    // Older lines have no "asked"; they are read as they are.
    if (!run.asked.isEmpty())
        object.insert(QLatin1String("asked"), asked);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

namespace {

std::optional<RunRecord> decodeRun(QByteArrayView line, QSet<QString> *pool)
{
    // Qt's parser refuses bytes that are not UTF-8, inside strings and out.
    QJsonParseError error;
    // fromRawData wraps the view's bytes without copying them; the parser needs them only during
    // this call.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(line.data(), line.size()), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const std::optional<Exercise> exercise = exerciseNamed(object.value(QLatin1String("exercise")).toString());
    // A missing kind reads as empty text, which is neither "whole" nor "mistakes" and so is
    // refused below.
    const QString kind = object.value(QLatin1String("kind")).toString();
    const std::optional<QDateTime> started = timeFrom(object.value(QLatin1String("started")));
    const std::optional<QDateTime> finished = timeFrom(object.value(QLatin1String("finished")));
    const std::optional<int> items = countFrom(object.value(QLatin1String("items")));
    if (!exercise || (kind != QLatin1String("whole") && kind != QLatin1String("mistakes")) || !started
        || !finished || !items || !object.value(QLatin1String("plus")).isBool()
        || !object.value(QLatin1String("missed")).isArray())
        return std::nullopt;
    RunRecord run;
    run.exercise = *exercise;
    run.plus = object.value(QLatin1String("plus")).toBool();
    run.kind = kind == QLatin1String("whole") ? RunKind::Whole : RunKind::Mistakes;
    run.started = *started;
    run.finished = *finished;
    run.items = *items;
    // One missed item that fails refuses the run: a line is never read in part.
    for (const QJsonValue &value : object.value(QLatin1String("missed")).toArray()) {
        const std::optional<MissedItem> missed = missedFrom(value, pool);
        if (!missed)
            return std::nullopt;
        run.missed.append(*missed);
    }
    const QJsonValue asked = object.value(QLatin1String("asked"));
    // A missing "asked" gives an empty array below and so an empty list; when present it must be
    // an array of counts.
    if (!asked.isUndefined() && !asked.isArray())
        return std::nullopt;
    for (const QJsonValue &value : asked.toArray()) {
        const std::optional<int> item = countFrom(value);
        if (!item)
            return std::nullopt;
        run.asked.append(*item);
    }
    return run;
}

} // namespace

std::optional<RunRecord> decodeRun(QByteArrayView line)
{
    return decodeRun(line, nullptr);
}

// Decodes with this decoder's own pool, so the runs it decodes share their repeated texts.
std::optional<RunRecord> RunDecoder::decode(QByteArrayView line)
{
    return decodeRun(line, &m_texts);
}

} // namespace k04d::store
