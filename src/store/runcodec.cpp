#include "store/runcodec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <iterator>

namespace k04d::store {

namespace {

const char kHeaderKey[] = "kvatoli04-history";

// The exercises' names in the file: the main menu's, which a person reading it knows.
struct ExerciseName {
    Exercise exercise;
    const char *name;
};
constexpr ExerciseName kExerciseNames[] = {
    {Exercise::E1a, "1a"}, {Exercise::E1b, "1b"}, {Exercise::E2a, "2a"}, {Exercise::E2b, "2b"},
    {Exercise::E2c, "2c"}, {Exercise::E3, "3"},   {Exercise::E4, "4"},   {Exercise::E5, "5"},
};
static_assert(std::size(kExerciseNames) == kAllExercises.size());

QString nameOf(Exercise exercise)
{
    for (const ExerciseName &entry : kExerciseNames)
        if (entry.exercise == exercise)
            return QString::fromLatin1(entry.name);
    return {};
}

std::optional<Exercise> exerciseNamed(const QString &name)
{
    for (const ExerciseName &entry : kExerciseNames)
        if (name == QLatin1String(entry.name))
            return entry.exercise;
    return std::nullopt;
}

QString timeText(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

std::optional<QDateTime> timeFrom(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    const QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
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
    if (number < 0 || number > 1e9 || number != static_cast<double>(static_cast<int>(number)))
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<MissedItem> missedFrom(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const std::optional<int> item = countFrom(object.value(QLatin1String("item")));
    const std::optional<int> wrongTries = countFrom(object.value(QLatin1String("wrongTries")));
    if (!item || !wrongTries || !object.value(QLatin1String("question")).isString()
        || !object.value(QLatin1String("answer")).isString()
        || !object.value(QLatin1String("solutionShown")).isBool()
        || !object.value(QLatin1String("wrongAnswers")).isArray())
        return std::nullopt;
    MissedItem missed;
    missed.item = *item;
    missed.question = object.value(QLatin1String("question")).toString();
    missed.answer = object.value(QLatin1String("answer")).toString();
    missed.wrongTries = *wrongTries;
    missed.solutionShown = object.value(QLatin1String("solutionShown")).toBool();
    for (const QJsonValue &typed : object.value(QLatin1String("wrongAnswers")).toArray()) {
        if (!typed.isString())
            return std::nullopt;
        missed.wrongAnswers.append(typed.toString());
    }
    return missed;
}

} // namespace

QByteArray headerLine()
{
    return QJsonDocument(QJsonObject{{QLatin1String(kHeaderKey), kHistoryVersion}}).toJson(QJsonDocument::Compact);
}

int headerVersion(QByteArrayView line)
{
    const QJsonDocument document = QJsonDocument::fromJson(line.toByteArray());
    const QJsonValue version = document.object().value(QLatin1String(kHeaderKey));
    const std::optional<int> number = countFrom(version);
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
    const QJsonObject object{
        {QLatin1String("exercise"), nameOf(run.exercise)},
        {QLatin1String("plus"), run.plus},
        {QLatin1String("kind"), run.kind == RunKind::Whole ? QLatin1String("whole") : QLatin1String("mistakes")},
        {QLatin1String("started"), timeText(run.started)},
        {QLatin1String("finished"), timeText(run.finished)},
        {QLatin1String("items"), run.items},
        {QLatin1String("missed"), missed},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<RunRecord> decodeRun(QByteArrayView line)
{
    // Qt's parser refuses bytes that are not UTF-8, inside strings and out.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const std::optional<Exercise> exercise = exerciseNamed(object.value(QLatin1String("exercise")).toString());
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
    for (const QJsonValue &value : object.value(QLatin1String("missed")).toArray()) {
        const std::optional<MissedItem> missed = missedFrom(value);
        if (!missed)
            return std::nullopt;
        run.missed.append(*missed);
    }
    return run;
}

} // namespace k04d::store
