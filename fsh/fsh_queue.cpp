// fsh_queue.cpp: the import queue, in arrival order; consumed by the rebuild at Close.
#include <cstring>

#include "common/text.h"
#include "fsh/fsh_file.h"

bool CFshFile::QueueImport(const char* pszId, const char* pszPath, int32_t nStart, int32_t nLength) {
    if (!pszId || !*pszId || !pszPath) return false;
    if (!CheckPathLength(pszPath)) return false;
    FshQueueItem* pItem = new FshQueueItem{};
    // At most four ID bytes are taken; a shorter ID keeps the zeros of the value-initialized item
    // behind it.
    std::memcpy(pItem->m_szId, pszId, strnlen(pszId, 4));
    SafeCopy(pItem->m_szPath, sizeof(pItem->m_szPath), pszPath);
    pItem->m_nStart = nStart;
    pItem->m_nLength = nLength;
    pItem->m_pPrev = m_pQueueTail;
    // In an empty queue the new item becomes the head as well as the tail.
    if (m_pQueueTail)
        m_pQueueTail->m_pNext = pItem;
    else
        m_pQueue = pItem;
    m_pQueueTail = pItem;
    return true;
}

void CFshFile::FreeQueue() {
    while (m_pQueue) {
        // The link is read before its item is deleted.
        FshQueueItem* pNext = m_pQueue->m_pNext;
        delete m_pQueue;
        m_pQueue = pNext;
    }
    // Otherwise the next QueueImport would link to a deleted item.
    m_pQueueTail = nullptr;
}
