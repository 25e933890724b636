#pragma once
// Vertical room between the widgets of a console window.
#include "devconsole/ConsoleWidget.h"

namespace Vornis::DevConsole {

class ConsoleSpace : public ConsoleWidget {
public:
    explicit ConsoleSpace(float size) : _size(size) {}
    float Size() const { return _size; }

private:
    float _size;
};

}  // namespace Vornis::DevConsole
