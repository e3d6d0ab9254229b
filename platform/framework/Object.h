#pragma once

// The root of the framework's classes: an object with an identity, deleted through any base.
class CObject
{
public:
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
    virtual ~CObject() = default;

protected:
    CObject() = default;
};
