// Any bytes as rich text or as the help text file: reading ends, never
// crashes, and gives runs that are merged and no longer than their input.
#include "help/helptext.h"
#include "help/richtextreader.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkRuns(const QList<RichTextRun> &runs, size_t size)
{
    qsizetype length = 0;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        check(!runs[i].text.isEmpty());
        if (i > 0) {
            // Neighbours in the same format are one run.
            const RichTextRun &before = runs[i - 1];
            check(before.bold != runs[i].bold || before.italic != runs[i].italic ||
                  before.underline != runs[i].underline);
        }
        length += runs[i].text.size();
    }
    // Each character of the text is spelt by at least one byte.
    check(length <= qsizetype(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<RichTextRun> runs = RichTextReader::read(bytes);
    checkRuns(runs, size);
    QString joined;
    for (const RichTextRun &run : runs)
        joined += run.text;
    check(RichTextReader::plainText(bytes) == joined);

    checkRuns(helpTextRuns(bytes), size);
    // The same text behind the heading the help file is told apart by.
    checkRuns(helpTextRuns("{\\rtf1 " + bytes), size + 7);
    return 0;
}
