#pragma once
// Where "PDF 저장" opens: the folder a PDF was last saved in (옵션/PdfFolder.opt),
// the user's documents folder the first time; and the note that says where
// a saved PDF went.
#include <QString>

namespace PdfFolder {

// The folder to open the save dialog in.
QString last();
// Keeps the folder of a PDF just saved.
void remember(const QString& pdfPath);
// Tells the user the PDF was written and where.
void tellSaved(const QString& pdfPath);

}  // namespace PdfFolder
