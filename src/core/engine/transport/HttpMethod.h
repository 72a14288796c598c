#pragma once
// The request methods callers pass. "MULTIRART" (sic) selects the multipart
// upload; it is the value callers send and the request tests for.

class HttpMethod {
public:
    static constexpr const char* GET = "GET";
    static constexpr const char* POST = "POST";
    static constexpr const char* MULTIRART = "MULTIRART";
};
