#include "settings/settingsstore.h"

#include "platform/paths.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <utility>

namespace {

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The settings file as it is now: its bytes, none when there is no file, or why it cannot be read.
struct FileState {
    std::optional<QByteArray> bytes;
    QString problem;
};

FileState readSettingsFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    // A device or a pipe named as the settings file would never end or never answer; it is not
    // read, and so never replaced either.
    if (!info.isFile())
        return {std::nullopt, QStringLiteral("Soubor nastavení %1 nelze přečíst: není to obyčejný soubor.")
                                  .arg(nativePath(path))};
    FileContents contents = readWholeFile(path);
    if (contents.failure)
        return {std::nullopt, QStringLiteral("Soubor nastavení %1 nelze přečíst: %2")
                                  .arg(nativePath(path), contents.failure->reason)};
    return {std::move(contents.bytes), {}};
}

SettingsError invalidType(const QString &name)
{
    return SettingsError(QStringLiteral("Invalid data type for '%1'").arg(name));
}

QString failedToSet(const QString &name)
{
    return QStringLiteral("Failed to set data for '%1'").arg(name);
}

} // namespace

SettingsStore::SettingsStore() : SettingsStore(Paths::settingsFile()) {}

SettingsStore::SettingsStore(QString filePath) : m_filePath(std::move(filePath)) {}

SettingsStore::~SettingsStore()
{
    try {
        close();
    } catch (const SettingsError &) {
        // Nobody is left to tell; writers that care close the store themselves.
    }
}

SettingsStore::SettingsStore(SettingsStore &&other) noexcept
    : m_filePath(std::move(other.m_filePath))
    , m_open(std::exchange(other.m_open, false))
    , m_file(std::exchange(other.m_file, std::nullopt))
    , m_readBytes(std::exchange(other.m_readBytes, std::nullopt))
    , m_changes(std::exchange(other.m_changes, {}))
    , m_readProblem(std::move(other.m_readProblem))
{
}

SettingsStore &SettingsStore::operator=(SettingsStore &&other) noexcept
{
    if (this != &other) {
        try {
            close();
        } catch (const SettingsError &) {
        }
        m_filePath = std::move(other.m_filePath);
        m_open = std::exchange(other.m_open, false);
        m_file = std::exchange(other.m_file, std::nullopt);
        m_readBytes = std::exchange(other.m_readBytes, std::nullopt);
        m_changes = std::exchange(other.m_changes, {});
        m_readProblem = std::move(other.m_readProblem);
    }
    return *this;
}

bool SettingsStore::readFile()
{
    FileState state = readSettingsFile(m_filePath);
    m_readProblem = state.problem;
    if (!state.problem.isEmpty())
        return false;
    m_file = SettingsFile::parse(state.bytes.value_or(QByteArray()));
    m_readBytes = std::move(state.bytes);
    return true;
}

void SettingsStore::forgetReading()
{
    m_open = false;
    m_file.reset();
    m_readBytes.reset();
    m_changes.clear();
}

bool SettingsStore::keyExists() const
{
    if (m_file)
        return m_file->hasKey();
    const FileState state = readSettingsFile(m_filePath);
    return state.problem.isEmpty() && SettingsFile::parse(state.bytes.value_or(QByteArray())).hasKey();
}

bool SettingsStore::open(bool create)
{
    if (m_open)
        return true;
    if (!m_file && !readFile())
        return false;
    if (!m_file->hasKey()) {
        if (!create)
            return false;
        m_file->createKey();
        m_changes.append(Change{Change::Kind::CreateKey, {}});
    }
    m_open = true;
    return true;
}

void SettingsStore::close()
{
    const auto forget = qScopeGuard([this] { forgetReading(); });
    if (m_open && !m_changes.isEmpty())
        writeChanges();
}

void SettingsStore::writeChanges()
{
    QString firstName;
    for (const Change &change : std::as_const(m_changes)) {
        if (change.kind != Change::Kind::CreateKey) {
            firstName = change.value.name;
            break;
        }
    }
    const auto failure = [&](const QString &details) {
        const QString first = firstName.isEmpty()
                                  ? QStringLiteral("Klíč nastavení %1 nelze vytvořit.").arg(QString(keyPath))
                                  : failedToSet(firstName);
        return SettingsError(first + u'\n' + details, details);
    };

    // Another store may have written the file since it was read here: then the changes made here
    // go onto what it holds now, so that neither undoes the other's values.
    const FileState now = readSettingsFile(m_filePath);
    if (!now.problem.isEmpty())
        throw failure(now.problem);
    if (now.bytes != m_readBytes) {
        SettingsFile current = SettingsFile::parse(now.bytes.value_or(QByteArray()));
        for (const Change &change : std::as_const(m_changes)) {
            switch (change.kind) {
            case Change::Kind::CreateKey: current.createKey(); break;
            case Change::Kind::Set:
                current.createKey();
                current.set(change.value);
                break;
            case Change::Kind::Remove: current.remove(change.value.name); break;
            }
        }
        *m_file = std::move(current);
    }

    const QByteArray bytes = m_file->bytes();
    if (now.bytes && bytes == *now.bytes)
        return; // the file holds these values already
    // A folder that cannot be made shows in the write's own reason.
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    if (const std::optional<FileFailure> written = writeWholeFile(m_filePath, bytes))
        throw failure(QStringLiteral("Nastavení nelze uložit do souboru %1: %2")
                          .arg(nativePath(m_filePath), written->reason));
}

bool SettingsStore::valueExists(const QString &name) const
{
    return m_open && m_file->find(name);
}

const SettingsValue &SettingsStore::readValue(const QString &name, SettingsValue::Kind kind) const
{
    const SettingsValue *value = m_open ? m_file->find(name) : nullptr;
    if (!value || value->kind != kind)
        throw invalidType(name);
    return *value;
}

QString SettingsStore::readString(const QString &name) const
{
    return readValue(name, SettingsValue::Kind::String).text;
}

int SettingsStore::readInteger(const QString &name) const
{
    return qint32(readValue(name, SettingsValue::Kind::Integer).number);
}

bool SettingsStore::readBool(const QString &name) const
{
    return readValue(name, SettingsValue::Kind::Integer).number != 0;
}

void SettingsStore::write(const SettingsValue &value)
{
    if (!m_open) {
        const QString first = failedToSet(value.name);
        throw m_readProblem.isEmpty() ? SettingsError(first) : SettingsError(first + u'\n' + m_readProblem, m_readProblem);
    }
    m_file->set(value);
    m_changes.append(Change{Change::Kind::Set, value});
}

void SettingsStore::writeString(const QString &name, const QString &value)
{
    write(SettingsValue{SettingsValue::Kind::String, name, value, 0});
}

void SettingsStore::writeInteger(const QString &name, int value)
{
    write(SettingsValue{SettingsValue::Kind::Integer, name, {}, quint32(value)});
}

void SettingsStore::writeBool(const QString &name, bool value)
{
    writeInteger(name, value ? 1 : 0);
}

bool SettingsStore::deleteValue(const QString &name)
{
    if (!m_open || !m_file->remove(name))
        return false;
    m_changes.append(Change{Change::Kind::Remove, SettingsValue{SettingsValue::Kind::Integer, name, {}, 0}});
    return true;
}
