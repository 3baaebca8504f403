#pragma once

namespace rynui::ui {

// The data a view offers when a drag starts out of it; the library's drag source takes it
// over and deletes it.
class OS_SendDataBase
{
public:
    OS_SendDataBase(const OS_SendDataBase&) = delete;
    OS_SendDataBase& operator=(const OS_SendDataBase&) = delete;
    virtual ~OS_SendDataBase() = default;

protected:
    OS_SendDataBase() = default;
};

} // namespace rynui::ui
