#pragma once
// The design both column matching windows share: a target combo with its
// arrow above each source column, the grid of source rows on a strip that
// the scroll bar moves sideways, and the bottom row with the saved mappings,
// the counter, the address choice, the group, the code prefix and the
// merge and close buttons.
#include "platform/dao/Dao.h"
#include "transfer/MergeRules.h"

#include <QDialog>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

class ImportHost;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QScrollBar;
class QTableView;
class QWidget;

class MatchWindow : public QDialog {
    Q_OBJECT
public:
    struct Design {
        const char* name;           // the window's source name in the log
        const char* caption;
        int width, viewportWidth;   // twips
        int gridLeft, gridTop;      // twips, on the strip
        const char* whereCaption;   // the label before Option1
        const char* homeCaption;    // Option1(1)
    };
    MatchWindow(ImportHost& host, const Design& design, QWidget* parent);

    QScrollArea* PicFloorOrg = nullptr;
    QWidget* PicWorker = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QVector<QComboBox*> cboField;
    QVector<QWidget*> LineF;  // the arrow of each column, its three lines drawn
    QComboBox* xCboPosition = nullptr;
    QPushButton* xCmdPosSave = nullptr;
    QLabel* gLblCount = nullptr;
    QLabel* lblWhere = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    QComboBox* xCboGroup = nullptr;
    QLineEdit* xtxtChin = nullptr;
    std::array<QPushButton*, 2> cmdGet{};

    // The source file's name without folder (the file dialog's title).
    QString sourceTitle;

    // The last source column offered (L); -1 before the set-up.
    int lastColumn() const { return lastColumn_; }
    // The position chosen in each combo 0..L, -1 for none.
    QVector<int> choices() const;
    QString mappingFolder() const { return mappingFolder_; }
    QString mappingPath() const { return mappingPath_; }

    void xCboPosition_Click();
    void xCmdPosSave_Click();
    void HScroll1_Change();
    void GetMP3List(const QString& folder, QComboBox* list);

protected:
    // Where a merge writes: the open member file, or a file of its own.
    struct Target {
        std::optional<dao::Database> own;
        dao::Database* db = nullptr;
    };
    // The new-file name, the question of frmAddOk and the target opened;
    // false when the user cancelled.
    bool chooseTarget(Target& target);
    MergeRules::Settings settings(MergeRules::Window window) const;
    // The merge button's run: the target, the check for a chosen column
    // (noColumn shown when there is none), the rows of source, and the end
    // box made by endText from the records stored. False when it stopped
    // before writing.
    bool merge(MergeRules::Window window, const char* noColumn,
               const std::function<void(const std::function<void(const QVector<QVariant>&, const QVector<bool>&)>&)>& source,
               const std::function<QString(int stored)>& endText);

    void Form_Load();
    // Combo i with its arrow; "선택 안함" chosen unless left empty.
    void addTarget(int column, bool chooseNone);
    void setLastColumn(int last) { lastColumn_ = last; }
    // The saved mappings offered and the remembered one loaded.
    void loadMappingList();
    // Strip, grid and scroll bar sized for columns 0..L.
    void setWidths(QTableView* grid);
    double stripWidthMm() const;

    ImportHost& host_;
    const Design design_;

private:
    void loadMapping();

    QStringList targets_;
    int lastColumn_ = -1;
    QString mappingFolder_;
    QString mappingPath_;
};
