#pragma once

// Ending the program: stop at once, nothing saved, nothing asked.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void endProgram() = 0;
};

class QtProgramEnd final : public ProgramEnd {
public:
    void endProgram() override;
};
