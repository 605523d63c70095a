// What an ad load asks for: the devices that must only ever get test ads.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tr {

class AdRequest {
public:
    // The marker that names every emulator as a test device.
    static constexpr const char* kTestDeviceSimulator = "SIMULATOR";

    class Builder {
    public:
        Builder& AddTestDevice(std::string deviceId) {
            m_devices.push_back(std::move(deviceId));
            return *this;
        }
        AdRequest Build() const { return AdRequest(m_devices); }

    private:
        std::vector<std::string> m_devices;
    };

    AdRequest() = default;
    const std::vector<std::string>& TestDevices() const { return m_testDevices; }

private:
    explicit AdRequest(std::vector<std::string> devices) : m_testDevices(std::move(devices)) {}
    std::vector<std::string> m_testDevices;
};

}  // namespace tr
