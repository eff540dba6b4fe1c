// Any bytes as a job title file: reading always ends and never crashes.
#include "base/quotedline.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QuotedItemReader reader(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    size_t items = 0;
    while (!reader.atEnd()) {
        reader.ReadQuotedItem();
        if (++items > size + 1) // every item consumes at least one byte
            std::abort();
    }
    return 0;
}
