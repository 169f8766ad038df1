package org.fennora.standin;

// A host whose every method throws after it was reached.
public final class ThrowingActivity {
    private ThrowingActivity() {}

    private static RuntimeException fail(String method, String argument) {
        Calls.record(method, argument);
        return new IllegalStateException(method + " failed");
    }

    public static void openFlueey(String event) {
        throw fail("openFlueey", event);
    }

    public static void openVideoObbFile(String video) {
        throw fail("openVideoObbFile", video);
    }

    public static void downloadExpansionFiles(String group) {
        throw fail("downloadExpansionFiles", group);
    }

    public static void openURL(String address) {
        throw fail("openURL", address);
    }

    public static int getProductVersionCode(String what) {
        throw fail("getProductVersionCode", what);
    }

    public static boolean getConnectivityState(String what) {
        throw fail("getConnectivityState", what);
    }
}
