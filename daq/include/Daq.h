/* Instrument link library: the plain C interface through which the
 * measurement program drives the data acquisition interface module.
 *
 * Every function returns 1 for success and 0 for failure unless said
 * otherwise. The first two arguments of most functions are accepted and
 * ignored; callers pass the status-port and data-port addresses there. */
#ifndef ORBITSCAN_DAQ_H
#define ORBITSCAN_DAQ_H

#if defined(_WIN32)
#define DAQ_API __declspec(dllexport)
#else
#define DAQ_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* 0 = parallel port, 1 = USB bridge; any other type leaves no port and returns 0. */
DAQ_API int SetPortType(int type);
DAQ_API int OpenDriver(void);
/* Shortens every wait of the link (500 ms on USB, 5000 ms on the parallel port). Always 1. */
DAQ_API int Speed_PC(void);
/* Synchronises with the module and then reads "detector.dat" from the current folder. */
DAQ_API int portinit(int initiate, int statusPort, int dataPort);
DAQ_API int transfertprog(int statusPort, int dataPort, const char* fileName);
DAQ_API int startprog(int statusPort, int dataPort, const char* programName);
/* Reads the angle in whole degrees and the level in dB (calibrated, -30..0). */
DAQ_API int LireAntenne(int statusPort, int dataPort, float* level, int unused, int* scratch,
                        int* angle);
/* As LireAntenne, with the level before calibration (not below -30). */
DAQ_API int LireAntenneTestBench(int statusPort, int dataPort, float* level, int unused,
                                 int* scratch, int* angle);
/* run != 0 starts the positioner with value; run = 0 stops it. */
DAQ_API int CommandeMoteur(int statusPort, int dataPort, int run, int value);
DAQ_API int CommandePause(int statusPort, int dataPort, int pause);
/* step: attenuator step index 0..49 of the calibration table. */
DAQ_API int SetAttenuation(int statusPort, int dataPort, int step);
DAQ_API int Beep_PC(int statusPort, int dataPort, int value);
/* Stops the motor and resets the link; always 0. */
DAQ_API int Reset_Interface(int statusPort, int dataPort);

#ifdef __cplusplus
}
#endif

#endif
