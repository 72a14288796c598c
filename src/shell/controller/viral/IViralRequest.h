#pragma once
// One request of the virality queue: `send` starts it; it answers its
// callback once with a ViralResponse.

class IViralRequest {
public:
    virtual ~IViralRequest() = default;
    virtual void send() = 0;
};
