// The program of a layer's link check (Warstwy.cmake): it calls nothing; what it proves is that
// every object file of the layer links against the layers below it alone.
int main()
{
    return 0;
}
