#pragma once
// A Windows-style INI file: sections and keys match without regard to case, a missing file or
// key gives the caller's default, and writes keep every other line of the file as it was.

#include <QString>
#include <QStringList>
#include <vector>

namespace qorb {

class IniFile {
public:
    // Opens path; when no file of that name exists, a file of the same name in another letter
    // case in the same folder is used instead ("QORB.INI" and "qorb.ini" reach one file).
    explicit IniFile(const QString &path);

    const QString &path() const { return m_path; }
    bool exists() const;

    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue = QString()) const;
    // A value that is not a whole number gives the default, as the Windows routine does.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    bool hasKey(const QString &section, const QString &key) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);

    // Writes the file whole through a temporary file; throws std::runtime_error on failure.
    void save() const;

private:
    struct Line {
        QString text;    // the line as read (comments, blanks, headers)
        QString section; // section it belongs to
        QString key;     // empty for a non key line
        QString value;
    };
    void load();
    int find(const QString &section, const QString &key) const;

    QString m_path;
    std::vector<Line> m_lines;
};

} // namespace qorb
