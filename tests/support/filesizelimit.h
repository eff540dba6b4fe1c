#pragma once

#include "platform/files/systemfile.h"

#include <sys/resource.h>

// Lets the files of this process grow to at most a size while it lives, as a
// disk that fills would. Writes beyond it fail part-way because the process
// has been set up as the program sets itself up at its start (which
// tools/xvfb-sizelimit.sh shows on the real program), not by this helper.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        letWritesFailAtTheFileSizeLimit();
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_saved); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool set() const { return m_set; }

private:
    rlimit m_saved{};
    bool m_set = false;
};
