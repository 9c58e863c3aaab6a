// The smallest program with a wait and a function a remove list can name.
extern "C" void fixture_wait();

[[gnu::noinline]] int Named(int x) { return x + 1; }

int main() {
  fixture_wait();
  return Named(1);
}
