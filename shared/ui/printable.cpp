#include "ui/printable.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QValidator>

namespace ui {

namespace {

bool leftOut(QChar c, bool severalLines)
{
    if (c.category() != QChar::Other_Control) return false;
    return !(severalLines && (c == u'\n' || c == u'\r'));
}

// Runs on every change of a one-line box, typed, pasted or set by the
// program: the box then holds the text without its control characters, the
// cursor where it was among the characters kept.
class PrintableValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        QString kept;
        int before = 0;
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (!leftOut(input[i], false)) {
                kept += input[i];
            } else if (i < pos) {
                ++before;
            }
        }
        if (kept.size() != input.size()) {
            input = kept;
            pos -= before;
        }
        return Acceptable;
    }
};

// Removes the control characters from a document of several lines after each
// change. Its line breaks are paragraph and line separators, which stay.
class DocumentCleaner : public QObject {
public:
    explicit DocumentCleaner(QTextDocument* document) : QObject(document), document_(document)
    {
        connect(document, &QTextDocument::contentsChanged, this, &DocumentCleaner::clean);
        clean();
    }

private:
    void clean()
    {
        if (busy_) return;
        const QString text = document_->toRawText();
        bool any = false;
        for (QChar c : text) any = any || leftOut(c, false);
        if (!any) return;
        busy_ = true;
        QTextCursor cursor(document_);
        // One undo step with the edit that brought the characters in.
        cursor.joinPreviousEditBlock();
        for (qsizetype i = text.size() - 1; i >= 0; --i) {
            if (!leftOut(text[i], false)) continue;
            cursor.setPosition(int(i));
            cursor.setPosition(int(i) + 1, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        cursor.endEditBlock();
        busy_ = false;
    }

    QTextDocument* document_;
    bool busy_ = false;
};

void keepDocumentPrintable(QTextDocument* document)
{
    static const char* kKept = "cce_keptPrintable";
    if (document->property(kKept).toBool()) return;
    document->setProperty(kKept, true);
    new DocumentCleaner(document);
}

class TextBoxWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Polish) return false;
        if (auto* line = qobject_cast<QLineEdit*>(watched))
            ui::keepPrintable(line);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(watched))
            ui::keepPrintable(plain);
        else if (auto* rich = qobject_cast<QTextEdit*>(watched))
            ui::keepPrintable(rich);
        return false;
    }
};

} // namespace

QString printableText(const QString& text, bool severalLines)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text)
        if (!leftOut(c, severalLines)) kept += c;
    return kept;
}

void keepPrintable(QLineEdit* box)
{
    if (box->validator()) return;
    box->setValidator(new PrintableValidator(box));
    // The text it holds already is checked as a typed one would be.
    const QString kept = printableText(box->text(), false);
    if (kept != box->text()) box->setText(kept);
}

void keepPrintable(QPlainTextEdit* box) { keepDocumentPrintable(box->document()); }

void keepPrintable(QTextEdit* box) { keepDocumentPrintable(box->document()); }

void keepTextBoxesPrintable()
{
    static QPointer<TextBoxWatcher> watcher;
    if (watcher) return;
    watcher = new TextBoxWatcher(qApp);
    qApp->installEventFilter(watcher);
}

} // namespace ui
