#pragma once

#include "platform/dialogs.h"

#include <QList>
#include <QRandomGenerator>
#include <QStringList>

// Answers every box at random, the same way for the same seed, and records
// what was asked and answered, so a long random walk never waits on a box and
// a test can tell what each box decided.
class RandomDialogs final : public Dialogs {
public:
    enum class Kind { Message, Warning, OkCancel, YesNo, Text, Font, Colour, File };
    struct Asked {
        Kind kind;
        QString text;
        QString title;         // as shown, "Tesk" for an untitled box
        bool accepted = false; // OK, Yes, a text, a font or a colour given
        QString answer;        // the text typed into an input box
    };

    explicit RandomDialogs(quint32 seed) : m_random(seed) {}

    void showMessage(const QString &text, const QString &title = {}) override;
    void showWarning(const QString &text, const QString &title = {}) override;
    bool askOkCancel(const QString &text, const QString &title = {}) override;
    bool askYesNo(const QString &text, const QString &title = {}) override;
    // Recorded as a Yes/No box; only its default differs.
    bool askYesNoDefaultYes(const QString &text, const QString &title = {}) override;
    QString askText(const QString &prompt, const QString &title = {},
                    const QString &offered = {}) override;
    std::optional<QFont> chooseFont(const QFont &preset) override;
    std::optional<QColor> chooseColor(const QColor &preset) override;
    QString chooseSaveFile(const QString &title, const QString &suggested,
                           const QString &filter) override;
    QString chooseOpenFile(const QString &title, const QString &folder,
                           const QString &filter) override;
    // A random walk's documents are short: their progress never shows.
    std::unique_ptr<WorkProgress> showProgress(const QString &label,
                                               const QString &title = {}) override;

    QList<Asked> asked;

private:
    bool coin() { return m_random.bounded(2) == 1; }
    Asked &record(Kind kind, const QString &text, const QString &title);

    QRandomGenerator m_random;
};
