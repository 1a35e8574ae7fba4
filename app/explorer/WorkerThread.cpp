/*
 * Passes the caller's kernel thread id, so other threads keep their priority.
 */
#include "WorkerThread.h"

#include <sys/resource.h>
#include <unistd.h>

void LowerThisThreadsPriority() {
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNice);
}
