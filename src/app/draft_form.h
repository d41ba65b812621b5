#pragma once

#include "store/row.h"
#include "ui/editor.h"

namespace tarvel::app {

/// Editors of a row that is written only when its dialog is accepted.
class DraftForm {
public:
    explicit DraftForm(Values start) : m_start(std::move(start)) {}

    /// Shows the start value, or else what a new row would hold.
    Editor& field(const AnyField& field, const QString& caption)
    {
        auto* editor = new Editor(field.kind(), caption);
        const auto start = std::ranges::find(m_start, &field, &Assignment::field);
        editor->setValue(start == m_start.end() ? field.initial() : start->value);
        m_editors.emplace_back(&field, editor);
        return *editor;
    }

    Values values() const
    {
        Values values;
        for (const auto& [field, editor] : m_editors)
            values.emplace_back(field, editor->value());
        return values;
    }

private:
    Values m_start;
    std::vector<std::pair<const AnyField*, const Editor*>> m_editors;
};

} // namespace tarvel::app
