#pragma once
#include "docs/document.h"
#include "printing/school_particulars.h"
#include "senior_marks/marks_export.h"

#include <QString>

namespace senior {

// The single-exam report card of one student, the same for both classes: the
// school header, "REPORT CARD FOR " the exam and the session, the student's
// particulars, a table of the five or six subjects with their maxima and the
// marks secured, and the signature line. A4, Tahoma, 10 points below the
// school's name.
docs::Document examCard(const QString& examText, const ExamMarksRow& row, const printing::SchoolParticulars& school);

} // namespace senior
