#pragma once

#include <QColor>
#include <QComboBox>
#include <QValidator>
#include <QWidget>

#include <functional>

// Small controls of the subject data dialog.
namespace vuziri {

// The overwrite indicator: a square or a circle with a fill colour.
class IndicatorShape : public QWidget {
    Q_OBJECT
public:
    enum class Form { Square, Circle };

    explicit IndicatorShape(QWidget* parent = nullptr);

    [[nodiscard]] Form form() const { return m_form; }
    [[nodiscard]] QColor colour() const { return m_colour; }
    void setLook(Form form, const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Form m_form = Form::Square;
    QColor m_colour = Qt::white;
};

// An editable combo box of free text whose suggestions are reloaded each time
// its list opens.
class PickListCombo : public QComboBox {
    Q_OBJECT
public:
    explicit PickListCombo(QWidget* parent = nullptr);

    // Runs before the list opens (the drop-down handler).
    void setDropDown(std::function<void()> handler) { m_dropDown = std::move(handler); }
    // Replaces the suggestions; the text in the field stays as typed.
    void setSuggestions(const QStringList& items);
    [[nodiscard]] QStringList suggestions() const;

    void showPopup() override;

private:
    std::function<void()> m_dropDown;
};

// Upper case letter by letter as it is typed or pasted, the cursor in place.
class UpperCaseValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

} // namespace vuziri
