#pragma once

#include "archive/comparison.h"

#include <QWidget>

namespace vuziri {

// The profiles of the compared examinations drawn small, one beside the
// other: for each factor the liked choices as squares above a middle line and
// the disliked ones below, profile I and II.
class ProfileStrips : public QWidget {
    Q_OBJECT
public:
    explicit ProfileStrips(QWidget* parent = nullptr);

    void setExaminations(const QList<ComparedExamination>& examinations);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintExamination(class QPainter& painter, const ComparedExamination& exam, int left);
    void paintProfile(QPainter& painter, const ProfileEvaluation& evaluation, int left, int middle);

    QList<ComparedExamination> m_examinations;
};

} // namespace vuziri
