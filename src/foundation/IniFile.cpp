/*
 * Keeps the INI file in memory as its list of lines, each tagged with the section it falls under
 * and, for key lines, its key and unquoted value. The constructor resolves the path and loads
 * once. Reads go through find, a linear case-insensitive search, and writes change or insert
 * entries in the list. Nothing reaches disk until save writes every line back in the Windows code
 * page with CRLF endings.
 */
#include "IniFile.h"

#include "AtomicFile.h"
#include "Paths.h"
#include "Win1252.h"

#include <QFile>
#include <QStringDecoder>
#include <stdexcept>

namespace qorb {

IniFile::IniFile(const QString &path) : m_path(findFileNoCase(path)) {
    load();
}

bool IniFile::exists() const {
    return QFile::exists(m_path);
}

void IniFile::load() {
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray raw = f.readAll();
    // The suite writes its files in the ANSI code page; a file saved as UTF-8 is read as such.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // UTF-8 is kept only when the bytes decode with no error. A byte-order mark is then dropped so
    // it does not join the first header or key.
    QString text = utf8.decode(raw);
    if (utf8.hasError())
        text = fromWin1252(raw);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QString section;
    const auto lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString l = lines[i];
        if (l.endsWith('\r'))
            l.chop(1);
        // A file ending in a newline leaves an empty last piece after split; skipping it keeps
        // each save from adding a blank line.
        if (i == lines.size() - 1 && l.isEmpty())
            break;
        // Every line is kept, comments and blanks too, with the section current at that point; a
        // header line takes its own new section.
        Line line{l, section, {}, {}};
        const QString t = l.trimmed();
        if (t.startsWith('[') && t.endsWith(']')) {
            section = t.mid(1, t.size() - 2).trimmed();
            line.section = section;
        } else if (!t.startsWith(';') && t.contains('=')) {
            const int eq = t.indexOf('=');
            line.key = t.left(eq).trimmed();
            line.value = t.mid(eq + 1).trimmed();
            // Windows strips one pair of enclosing quotes.
            if (line.value.size() >= 2 &&
                ((line.value.startsWith('"') && line.value.endsWith('"')) ||
                 (line.value.startsWith('\'') && line.value.endsWith('\''))))
                line.value = line.value.mid(1, line.value.size() - 2);
        }
        m_lines.push_back(line);
    }
}

// The first matching key line wins, so a duplicated key reads and rewrites its first occurrence.
// Headers and other lines with empty keys never match.
int IniFile::find(const QString &section, const QString &key) const {
    for (int i = 0; i < int(m_lines.size()); ++i) {
        const Line &l = m_lines[i];
        if (!l.key.isEmpty() && l.section.compare(section, Qt::CaseInsensitive) == 0 &&
            l.key.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool IniFile::hasKey(const QString &section, const QString &key) const {
    return find(section, key) >= 0;
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const {
    const int i = find(section, key);
    return i < 0 ? defaultValue : m_lines[i].value;
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const {
    const QString v = readString(section, key);
    if (v.isEmpty())
        return defaultValue;
    bool ok = false;
    // A 0x prefix reads hex, so "0x1F" gives 31; an empty value or text such as "12abc" gives the
    // default.
    int n = v.startsWith("0x", Qt::CaseInsensitive) ? v.mid(2).toInt(&ok, 16) : v.toInt(&ok);
    return ok ? n : defaultValue;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value) {
    const int i = find(section, key);
    if (i >= 0) {
        m_lines[i].value = value;
        // The line is rebuilt from the stored key, so spaces and quotes that were around the pair
        // in the file are not kept.
        m_lines[i].text = m_lines[i].key + '=' + value;
        return;
    }
    // Append to the end of the section, or open the section at the end of the file.
    int last = -1;
    for (int j = 0; j < int(m_lines.size()); ++j)
        if (m_lines[j].section.compare(section, Qt::CaseInsensitive) == 0)
            last = j;
    Line nl{key + '=' + value, section, key, value};
    if (last < 0) {
        // A blank separator line goes before a new section unless the list is empty or already
        // ends blank.
        if (!m_lines.empty() && !m_lines.back().text.trimmed().isEmpty())
            m_lines.push_back(Line{QString(), m_lines.back().section, {}, {}});
        m_lines.push_back(Line{'[' + section + ']', section, {}, {}});
        m_lines.push_back(nl);
        return;
    }
    // Keep trailing blank lines of the section after the new key.
    while (last > 0 && m_lines[last].key.isEmpty() && m_lines[last].text.trimmed().isEmpty() &&
           !m_lines[last - 1].text.trimmed().startsWith('['))
        --last;
    // The new line takes the section spelling stored in the file, so later lookups in any letter
    // case still find it.
    nl.section = m_lines[last].section;
    m_lines.insert(m_lines.begin() + last + 1, nl);
}

void IniFile::writeInteger(const QString &section, const QString &key, int value) {
    writeString(section, key, QString::number(value));
}

void IniFile::save() const {
    QByteArray out;
    for (const Line &l : m_lines) {
        // Each line is encoded in the Windows code page and ended with CRLF, even when the file
        // was read as UTF-8.
        appendWin1252(out, l.text);
        out.append("\r\n");
    }
    try {
        gravarArquivo(m_path, out);
    } catch (const FileWriteError &e) {
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                     .arg(m_path, e.reason())
                                     .toStdString());
    }
}

} // namespace qorb
