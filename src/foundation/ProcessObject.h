#pragma once

// Holds the one T of the process and knows whether it exists. It is for the services that other
// process-wide objects may call while they are built or destroyed.
template <class T>
class ProcessObject
{
public:
    ProcessObject() { s_living = &m_object; }
    ProcessObject(const ProcessObject&) = delete;
    ProcessObject& operator=(const ProcessObject&) = delete;
    ~ProcessObject() { s_living = nullptr; }

    // Null before the object is built and after it is destroyed.
    static T* Get() { return s_living; }

private:
    static inline constinit T* s_living = nullptr;

    T m_object;
};
