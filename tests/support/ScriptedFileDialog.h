#pragma once
// Answers the file and folder dialogs from a queue (cancel when it is empty)
// and keeps every request shown.
#include "platform/ui/FileDialog.h"

#include <deque>
#include <optional>
#include <vector>

class ScriptedFileDialog {
public:
    ScriptedFileDialog() {
        before_ = ui::setFileDialogHook([this](const ui::FileDialogRequest& r) -> std::optional<QString> {
            shown.push_back(r);
            if (answers_.empty()) return std::nullopt;
            std::optional<QString> a = answers_.front();
            answers_.pop_front();
            return a;
        });
    }
    ~ScriptedFileDialog() { ui::setFileDialogHook(std::move(before_)); }
    ScriptedFileDialog& choose(const QString& path) { answers_.push_back(path); return *this; }
    ScriptedFileDialog& cancel() { answers_.push_back(std::nullopt); return *this; }

    std::vector<ui::FileDialogRequest> shown;

private:
    std::deque<std::optional<QString>> answers_;
    ui::FileDialogHook before_;  // put back when this goes
};
