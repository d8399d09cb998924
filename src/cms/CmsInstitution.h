#pragma once
// The organisation's data in the header of the withdrawal request file: lines
// 1-4 of 옵션/CMS.opt, edited in frmCmsInstitution.
#include "cms/CmsRecords.h"

#include <QDialog>
#include <array>

class QLineEdit;

namespace CmsInstitution {

// The file's four values; "" for what the file lacks. The file is not created.
cms::Gw83Institution read();
void write(const cms::Gw83Institution& inst);
// The message for the first value that is wider than its field (or a bank
// and branch code that is not seven characters); empty values pass when
// allowEmpty, and are named otherwise. "" when all is well.
QString problem(const cms::Gw83Institution& inst, bool allowEmpty);

}  // namespace CmsInstitution

// "기관정보": the four values, saved when each fits its field.
class frmCmsInstitution : public QDialog {
public:
    explicit frmCmsInstitution(QWidget* parent = nullptr);
    std::array<QLineEdit*, 4> txtInst{};  // name, bank and branch, account, holder
    void cmdSave_Click();
};
