#pragma once
// The sender store 보내는사람/Send.mdb and its handles, shared by every window
// with a sender block: the open store, the sender list (its current row is
// the current sender) and table Pos. A window that shows opens them anew.
#include "platform/dao/Dao.h"

#include <QString>

inline dao::Database gDbSend;
inline dao::Recordset gRsSend;
inline dao::Recordset gRsSendPos;

namespace SenderStore {

QString path();  // <program folder>보내는사람/Send.mdb

// Which sender block opened the handles last (0 before any did).
inline int gOpenedBy = 0;

}  // namespace SenderStore
