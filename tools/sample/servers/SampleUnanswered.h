#pragma once

#include <cstdint>
#include <vector>

// A request the client can send that the sample servers leave unanswered,
// with the reason: the client awaits no answer to it.
struct SSampleUnanswered {
  uint16_t m_nID;
  const char* m_szName;    // the client's name of the message id
  const char* m_szReason;  // why no answer comes
};

// Every request of the client that the sample servers do not answer.
const std::vector<SSampleUnanswered>& SampleUnansweredRequests();
