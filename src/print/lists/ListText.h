#pragma once
// Texts every list kind prints the same way.
#include <QString>

class PrintHost;

// The member's place in the whole selection, right-aligned in four byte
// cells; a longer number prints in full.
QString runningNumber(long n);
// Caption of member column k without its blanks.
QString headerCaption(const PrintHost* host, int k);
// The company name, or the group when the company is blank.
QString companyOrGroup(const QString& company, const QString& group);
