#pragma once

#include <QString>
#include <QStringList>

namespace vuziri {

// What forgetting a person removes: each examination file, its protocol page
// and every comparison page that shows one of them.
struct ForgetPlan {
    // "KB01 Próba Éva (kb01.szo)", one per examination, for the question.
    QStringList examinations;
    QStringList examinationFiles; // logical or host paths, as given
    QStringList protocolPages;    // the ones that exist
    QStringList comparisonPages;
    // Everything, in the order it is removed: comparison pages, protocol
    // pages, then the examination files, so that a person whose removal
    // stops half way can still be found in the archive and removed again.
    [[nodiscard]] QStringList removalOrder() const;
};

// The plan for the examination files. Throws FileError naming a file that
// does not exist.
[[nodiscard]] ForgetPlan PlanForgetting(const QStringList& examinationFiles);

struct ForgetResult {
    QStringList removed;
    // What stayed because a removal failed, with the failure first.
    QString failure;
    QStringList remaining;
    // Empty when the index was written again.
    QString indexProblem;

    [[nodiscard]] bool complete() const { return failure.isEmpty() && indexProblem.isEmpty(); }
    // The report for the user, in Hungarian.
    [[nodiscard]] QString report() const;
};

// Removes what the plan names, in its order, clearing the read-only attribute
// of examination files; the first failure stops it and leaves the rest as it
// was. Then the index is written again when anything was removed. The caller
// syncs the archive catalogue, which forgets the cache rows.
[[nodiscard]] ForgetResult Forget(const ForgetPlan& plan);

// The question before forgetting, naming every code and name.
[[nodiscard]] QString ForgetQuestion(const ForgetPlan& plan);

} // namespace vuziri
