#include "rtcommandreply.h"

#include "rtstate.h"

void RtCommandReply::clear()
{
    RtState::cmdReply().ok = false;
}

bool RtCommandReply::accepted()
{
    return RtState::cmdReply().ok;
}
