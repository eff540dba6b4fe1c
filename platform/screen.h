#pragma once

#include <QSize>

// The screen the windows are centred on, in pixels.
class Screen {
public:
    virtual ~Screen() = default;
    virtual QSize size() const = 0;
};

class QtScreen final : public Screen {
public:
    QSize size() const override;
};
