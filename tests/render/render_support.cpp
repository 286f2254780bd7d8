#include "render_support.h"

#include "office_reader/office_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace render_check {
namespace {

QString output(const QString& program, const QStringList& args, bool* ok = nullptr)
{
    QProcess p;
    p.start(program, args);
    const bool done = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!done && p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
    }
    if (ok) *ok = done;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A number (100, 8.5, 7.20), a percentage (90.9%) or a grade code (A1, E2, B+).
bool isNumberLike(const QString& word)
{
    static const QRegularExpression re(QStringLiteral("^(\\d+(\\.\\d+)?%?|[A-E][12+]?)$"));
    return re.match(word).hasMatch();
}

void addWords(std::map<QString, int>& out, const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& w : text.split(blanks, Qt::SkipEmptyParts))
        if (isNumberLike(w)) ++out[w];
}

// The words of a rendered page: as addWords, and also a number or code that
// directly follows a lower-case letter, where a spreadsheet text cut off at
// its neighbour's edge runs straight into the neighbour's value
// ("NarasimB1").
void addPageWords(std::map<QString, int>& out, const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression cutOff(QStringLiteral("[a-z]((\\d+(\\.\\d+)?%?|[A-E][12+]?))$"));
    for (const QString& w : text.split(blanks, Qt::SkipEmptyParts)) {
        if (isNumberLike(w)) {
            ++out[w];
        } else if (const auto m = cutOff.match(w); m.hasMatch()) {
            ++out[m.captured(1)];
        }
    }
}

void addCells(std::map<QString, int>& out, const office::Content& content, bool inTable)
{
    if (inTable)
        for (const office::Paragraph& p : content.paragraphs) addWords(out, p.text());
    for (const office::Table& t : content.tables)
        for (const office::Row& r : t.rows)
            for (const office::Cell& c : r.cells) addCells(out, c, true);
}

} // namespace

QString missingTools(QString* office)
{
    QStringList missing;
    QString found;
    for (const char* name : {"soffice", "libreoffice"}) {
        found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty()) break;
    }
    if (found.isEmpty()) missing << QStringLiteral("LibreOffice (soffice)");
    if (office) *office = found;
    for (const char* tool : {"pdfinfo", "pdftotext"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            missing << QStringLiteral("%1 (poppler-utils)").arg(QLatin1String(tool));
    bool ok = false;
    const QString family = output(QStringLiteral("fc-match"), {QStringLiteral("-f"), QStringLiteral("%{family}"),
                                                               QStringLiteral("Tahoma")},
                                  &ok);
    if (!ok || !family.split(u',').contains(QStringLiteral("Tahoma")))
        missing << QStringLiteral("a Tahoma known to fontconfig (fc-match Tahoma answers \"%1\")").arg(family);
    return missing.join(u'\n');
}

bool mustRender() { return qEnvironmentVariable("CI").compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0; }

Batch::Batch(const QString& office, const QString& folder) : office_(office), folder_(folder)
{
    QDir().mkpath(folder_ + QStringLiteral("/in"));
}

QString Batch::add(const QString& name, const QString& file)
{
    const QString copy = folder_ + QStringLiteral("/in/") + name + u'.' + QFileInfo(file).suffix();
    QFile::remove(copy);
    QFile::copy(file, copy);
    files_.emplace_back(name, copy);
    return copy;
}

bool Batch::render(QString* error)
{
    QStringList args{QStringLiteral("-env:UserInstallation=") +
                         QUrl::fromLocalFile(folder_ + QStringLiteral("/profile")).toString(),
                     QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                     QStringLiteral("pdf"), QStringLiteral("--outdir"), folder_ + QStringLiteral("/out")};
    for (const auto& f : files_) args << f.second;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(office_, args);
    if (!p.waitForFinished(600000)) {
        p.kill();
        p.waitForFinished();
        *error = QStringLiteral("LibreOffice did not finish in 10 minutes");
        return false;
    }
    QStringList unrendered;
    for (const auto& f : files_)
        if (QFileInfo(pdf(f.first)).size() == 0) unrendered << f.first;
    if (!unrendered.isEmpty()) {
        *error = QStringLiteral("not rendered: %1\n%2").arg(unrendered.join(QStringLiteral(", ")),
                                                            QString::fromUtf8(p.readAll()));
        return false;
    }
    return true;
}

QString Batch::pdf(const QString& name) const { return folder_ + QStringLiteral("/out/") + name + QStringLiteral(".pdf"); }

QString Batch::source(const QString& name) const
{
    for (const auto& f : files_)
        if (f.first == name) return f.second;
    return {};
}

QStringList Batch::names() const
{
    QStringList out;
    for (const auto& f : files_) out << f.first;
    return out;
}

int Batch::pages(const QString& name) const
{
    bool ok = false;
    const QString info = output(QStringLiteral("pdfinfo"), {pdf(name)}, &ok);
    for (const QString& line : info.split(u'\n'))
        if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

std::map<QString, int> Batch::words(const QString& name) const
{
    std::map<QString, int> out;
    // In content order: each cell's text as the page sets it, never joined
    // with a neighbour's as reading order by position may do.
    addPageWords(out, output(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf(name), QStringLiteral("-")}));
    return out;
}

std::map<QString, int> cellNumbers(const QString& file)
{
    std::map<QString, int> out;
    if (file.endsWith(QLatin1String(".xlsx"))) {
        const office::Sheet sheet = office::Sheet::read(file);
        // Numbers are left out: a spreadsheet never wraps one.
        for (const auto& [at, cell] : sheet.cells)
            if (cell.hasValue && !cell.isNumber) addWords(out, cell.text);
    } else {
        addCells(out, office::Document::read(file), false);
    }
    return out;
}

QString splitNumbers(const std::map<QString, int>& inCells, const std::map<QString, int>& onPage)
{
    QStringList out;
    for (const auto& [word, count] : inCells) {
        const auto it = onPage.find(word);
        const int shown = it == onPage.end() ? 0 : it->second;
        if (shown < count) out << QStringLiteral("%1 (%2 in the cells, %3 on the page)").arg(word).arg(count).arg(shown);
    }
    return out.join(u'\n');
}

} // namespace render_check
