    3    1    0    0                                                            Line 1 : ICOM, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.0000000E+00  0.2050460E+12                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section
  0.1366973E+10  0.1366973E+09  0.1000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.2733946E+10  0.1366973E+09  0.2000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.4100919E+10  0.1366973E+09  0.3000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.5467892E+10  0.1366973E+09  0.4000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.6834865E+10  0.1366973E+09  0.5000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.8201838E+10  0.1366973E+09  0.6000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.9568811E+10  0.1366973E+09  0.7000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.1093578E+11  0.1366973E+09  0.8000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.1230276E+11  0.1366973E+09  0.9000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.1366973E+11  0.1366973E+09  0.1000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.1503670E+11  0.1366973E+09  0.1100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.1640368E+11  0.1366973E+09  0.1200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.1777065E+11  0.1366973E+09  0.1300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.1913762E+11  0.1366973E+09  0.1400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.2050460E+11  0.1366973E+09  0.1500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.2187157E+11  0.1366973E+09  0.1600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.2323854E+11  0.1366973E+09  0.1700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.2460551E+11  0.1366973E+09  0.1800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.2597249E+11  0.1366973E+09  0.1900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.2733946E+11  0.1366973E+09  0.2000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.2870643E+11  0.1366973E+09  0.2100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.3007341E+11  0.1366973E+09  0.2200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.3144038E+11  0.1366973E+09  0.2300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.3280735E+11  0.1366973E+09  0.2400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.3417433E+11  0.1366973E+09  0.2500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.3554130E+11  0.1366973E+09  0.2600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.3690827E+11  0.1366973E+09  0.2700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.3827524E+11  0.1366973E+09  0.2800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.3964222E+11  0.1366973E+09  0.2900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.4100919E+11  0.1366973E+09  0.3000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.4237616E+11  0.1366973E+09  0.3100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.4374314E+11  0.1366973E+09  0.3200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.4511011E+11  0.1366973E+09  0.3300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.4647708E+11  0.1366973E+09  0.3400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.4784406E+11  0.1366973E+09  0.3500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.4921103E+11  0.1366973E+09  0.3600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.5057800E+11  0.1366973E+09  0.3700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.5194497E+11  0.1366973E+09  0.3800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.5331195E+11  0.1366973E+09  0.3900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.5467892E+11  0.1366973E+09  0.4000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.5604589E+11  0.1366973E+09  0.4100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.5741287E+11  0.1366973E+09  0.4200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.5877984E+11  0.1366973E+09  0.4300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.6014681E+11  0.1366973E+09  0.4400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.6151379E+11  0.1366973E+09  0.4500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.6288076E+11  0.1366973E+09  0.4600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.6424773E+11  0.1366973E+09  0.4700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.6561470E+11  0.1366973E+09  0.4800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.6698168E+11  0.1366973E+09  0.4900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.6834865E+11  0.1366973E+09  0.5000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.6971562E+11  0.1366973E+09  0.5100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.7108260E+11  0.1366973E+09  0.5200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.7244957E+11  0.1366973E+09  0.5300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.7381654E+11  0.1366973E+09  0.5400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.7518352E+11  0.1366973E+09  0.5500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.7655049E+11  0.1366973E+09  0.5600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.7791746E+11  0.1366973E+09  0.5700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.7928443E+11  0.1366973E+09  0.5800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.8065141E+11  0.1366973E+09  0.5900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.8201838E+11  0.1366973E+09  0.6000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.8338535E+11  0.1366973E+09  0.6100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.8475233E+11  0.1366973E+09  0.6200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.8611930E+11  0.1366973E+09  0.6300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.8748627E+11  0.1366973E+09  0.6400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.8885325E+11  0.1366973E+09  0.6500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.9022022E+11  0.1366973E+09  0.6600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.9158719E+11  0.1366973E+09  0.6700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.9295416E+11  0.1366973E+09  0.6800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.9432114E+11  0.1366973E+09  0.6900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.9568811E+11  0.1366973E+09  0.7000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.9705508E+11  0.1366973E+09  0.7100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.9842206E+11  0.1366973E+09  0.7200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.9978903E+11  0.1366973E+09  0.7300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.1011560E+12  0.1366973E+09  0.7400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.1025230E+12  0.1366973E+09  0.7500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.1038899E+12  0.1366973E+09  0.7600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.1052569E+12  0.1366973E+09  0.7700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.1066239E+12  0.1366973E+09  0.7800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.1079909E+12  0.1366973E+09  0.7900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.1093578E+12  0.1366973E+09  0.8000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.1107248E+12  0.1366973E+09  0.8100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.1120918E+12  0.1366973E+09  0.8200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.1134588E+12  0.1366973E+09  0.8300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.1148257E+12  0.1366973E+09  0.8400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.1161927E+12  0.1366973E+09  0.8500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.1175597E+12  0.1366973E+09  0.8600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.1189267E+12  0.1366973E+09  0.8700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.1202936E+12  0.1366973E+09  0.8800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.1216606E+12  0.1366973E+09  0.8900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.1230276E+12  0.1366973E+09  0.9000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.1243945E+12  0.1366973E+09  0.9100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.1257615E+12  0.1366973E+09  0.9200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.1271285E+12  0.1366973E+09  0.9300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.1284955E+12  0.1366973E+09  0.9400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.1298624E+12  0.1366973E+09  0.9500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.1312294E+12  0.1366973E+09  0.9600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.1325964E+12  0.1366973E+09  0.9700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.1339634E+12  0.1366973E+09  0.9800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.1353303E+12  0.1366973E+09  0.9900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.1366973E+12  0.1366973E+09  0.1000000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.1380643E+12  0.1366973E+09  0.1010000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.1394312E+12  0.1366973E+09  0.1020000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.1407982E+12  0.1366973E+09  0.1030000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.1421652E+12  0.1366973E+09  0.1040000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.1435322E+12  0.1366973E+09  0.1050000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.1448991E+12  0.1366973E+09  0.1060000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.1462661E+12  0.1366973E+09  0.1070000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.1476331E+12  0.1366973E+09  0.1080000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.1490001E+12  0.1366973E+09  0.1090000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.1503670E+12  0.1366973E+09  0.1100000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.1517340E+12  0.1366973E+09  0.1110000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.1531010E+12  0.1366973E+09  0.1120000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.1544679E+12  0.1366973E+09  0.1130000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.1558349E+12  0.1366973E+09  0.1140000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.1572019E+12  0.1366973E+09  0.1150000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.1585689E+12  0.1366973E+09  0.1160000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.1599358E+12  0.1366973E+09  0.1170000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.1613028E+12  0.1366973E+09  0.1180000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.1626698E+12  0.1366973E+09  0.1190000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.1640368E+12  0.1366973E+09  0.1200000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.1654037E+12  0.1366973E+09  0.1210000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.1667707E+12  0.1366973E+09  0.1220000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.1681377E+12  0.1366973E+09  0.1230000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.1695047E+12  0.1366973E+09  0.1240000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.1708716E+12  0.1366973E+09  0.1250000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.1722386E+12  0.1366973E+09  0.1260000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.1736056E+12  0.1366973E+09  0.1270000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.1749725E+12  0.1366973E+09  0.1280000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.1763395E+12  0.1366973E+09  0.1290000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.1777065E+12  0.1366973E+09  0.1300000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.1790735E+12  0.1366973E+09  0.1310000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.1804404E+12  0.1366973E+09  0.1320000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.1818074E+12  0.1366973E+09  0.1330000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.1831744E+12  0.1366973E+09  0.1340000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.1845414E+12  0.1366973E+09  0.1350000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.1859083E+12  0.1366973E+09  0.1360000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.1872753E+12  0.1366973E+09  0.1370000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.1886423E+12  0.1366973E+09  0.1380000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.1900092E+12  0.1366973E+09  0.1390000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.1913762E+12  0.1366973E+09  0.1400000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.1927432E+12  0.1366973E+09  0.1410000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.1941102E+12  0.1366973E+09  0.1420000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.1954771E+12  0.1366973E+09  0.1430000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.1968441E+12  0.1366973E+09  0.1440000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.1982111E+12  0.1366973E+09  0.1450000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.1995781E+12  0.1366973E+09  0.1460000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.2009450E+12  0.1366973E+09  0.1470000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.2023120E+12  0.1366973E+09  0.1480000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.2036790E+12  0.1366973E+09  0.1490000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.2050460E+12  0.1366973E+09  0.1500000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=150
    0                                                                           Line 6 : number of output p-y curves
    1  141    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.1367602E+00  0.0000000E+00  0.3000000E+05  0.0000000E+00  0.1366973E+12 Line 10(  1): nodal depth, y, M, V, p, EI
  0.6000000E+01  0.1282065E+00  0.1800000E+06  0.2955393E+05 -0.1486898E+03  0.1366973E+12 Line 10(  2): nodal depth, y, M, V, p, EI
  0.1200000E+02  0.1197001E+00  0.3546472E+06  0.2843233E+05 -0.2251766E+03  0.1366973E+12 Line 10(  3): nodal depth, y, M, V, p, EI
  0.1800000E+02  0.1112872E+00  0.5211880E+06  0.2688291E+05 -0.2912982E+03  0.1366973E+12 Line 10(  4): nodal depth, y, M, V, p, EI
  0.2400000E+02  0.1030115E+00  0.6772421E+06  0.2496896E+05 -0.3466836E+03  0.1366973E+12 Line 10(  5): nodal depth, y, M, V, p, EI
  0.3000000E+02  0.9491417E-01  0.8208155E+06  0.2276320E+05 -0.3885685E+03  0.1366973E+12 Line 10(  6): nodal depth, y, M, V, p, EI
  0.3600000E+02  0.8703300E-01  0.9504005E+06  0.2034728E+05 -0.4167383E+03  0.1366973E+12 Line 10(  7): nodal depth, y, M, V, p, EI
  0.4200000E+02  0.7940213E-01  0.1064983E+07  0.1779576E+05 -0.4337706E+03  0.1366973E+12 Line 10(  8): nodal depth, y, M, V, p, EI
  0.4800000E+02  0.7205172E-01  0.1163950E+07  0.1516183E+05 -0.4442062E+03  0.1366973E+12 Line 10(  9): nodal depth, y, M, V, p, EI
  0.5400000E+02  0.6500785E-01  0.1246925E+07  0.1248308E+05 -0.4487098E+03  0.1366973E+12 Line 10( 10): nodal depth, y, M, V, p, EI
  0.6000000E+02  0.5829237E-01  0.1313747E+07  0.9793760E+04 -0.4477299E+03  0.1366973E+12 Line 10( 11): nodal depth, y, M, V, p, EI
  0.6600000E+02  0.5192286E-01  0.1364450E+07  0.7125864E+04 -0.4415690E+03  0.1366973E+12 Line 10( 12): nodal depth, y, M, V, p, EI
  0.7200000E+02  0.4591269E-01  0.1399257E+07  0.4508333E+04 -0.4309414E+03  0.1366973E+12 Line 10( 13): nodal depth, y, M, V, p, EI
  0.7800000E+02  0.4027103E-01  0.1418550E+07  0.1969581E+04 -0.4153090E+03  0.1366973E+12 Line 10( 14): nodal depth, y, M, V, p, EI
  0.8400000E+02  0.3500294E-01  0.1422892E+07 -0.3934363E+03 -0.3723636E+03  0.1366973E+12 Line 10( 15): nodal depth, y, M, V, p, EI
  0.9000000E+02  0.3010959E-01  0.1413829E+07 -0.2499876E+04 -0.3297830E+03  0.1366973E+12 Line 10( 16): nodal depth, y, M, V, p, EI
  0.9600000E+02  0.2558857E-01  0.1392893E+07 -0.4353306E+04 -0.2880270E+03  0.1366973E+12 Line 10( 17): nodal depth, y, M, V, p, EI
  0.1020000E+03  0.2143438E-01  0.1361589E+07 -0.5959920E+04 -0.2475109E+03  0.1366973E+12 Line 10( 18): nodal depth, y, M, V, p, EI
  0.1080000E+03  0.1763877E-01  0.1321374E+07 -0.7328251E+04 -0.2085993E+03  0.1366973E+12 Line 10( 19): nodal depth, y, M, V, p, EI
  0.1140000E+03  0.1419115E-01  0.1273650E+07 -0.8468855E+04 -0.1716021E+03  0.1366973E+12 Line 10( 20): nodal depth, y, M, V, p, EI
  0.1200000E+03  0.1107896E-01  0.1219748E+07 -0.9393980E+04 -0.1367727E+03  0.1366973E+12 Line 10( 21): nodal depth, y, M, V, p, EI
  0.1260000E+03  0.8287990E-02  0.1160922E+07 -0.1011722E+05 -0.1043079E+03  0.1366973E+12 Line 10( 22): nodal depth, y, M, V, p, EI
  0.1320000E+03  0.5802759E-02  0.1098341E+07 -0.1065319E+05 -0.7434967E+02  0.1366973E+12 Line 10( 23): nodal depth, y, M, V, p, EI
  0.1380000E+03  0.3606781E-02  0.1033084E+07 -0.1101721E+05 -0.4698802E+02  0.1366973E+12 Line 10( 24): nodal depth, y, M, V, p, EI
  0.1440000E+03  0.1682873E-02  0.9661349E+06 -0.1122497E+05 -0.2226510E+02  0.1366973E+12 Line 10( 25): nodal depth, y, M, V, p, EI
  0.1500000E+03  0.1340084E-04  0.8983844E+06 -0.1129230E+05 -0.1798585E+00  0.1366973E+12 Line 10( 26): nodal depth, y, M, V, p, EI
  0.1560000E+03 -0.1419476E-02  0.8306273E+06 -0.1123561E+05  0.1907625E+02  0.1366973E+12 Line 10( 27): nodal depth, y, M, V, p, EI
  0.1620000E+03 -0.2633603E-02  0.7635570E+06 -0.1107199E+05  0.3546568E+02  0.1366973E+12 Line 10( 28): nodal depth, y, M, V, p, EI
  0.1680000E+03 -0.3646643E-02  0.6977635E+06 -0.1081784E+05  0.4924844E+02  0.1366973E+12 Line 10( 29): nodal depth, y, M, V, p, EI
  0.1740000E+03 -0.4475923E-02  0.6337429E+06 -0.1048810E+05  0.6066576E+02  0.1366973E+12 Line 10( 30): nodal depth, y, M, V, p, EI
  0.1800000E+03 -0.5138303E-02  0.5719063E+06 -0.1009628E+05  0.6994162E+02  0.1366973E+12 Line 10( 31): nodal depth, y, M, V, p, EI
  0.1860000E+03 -0.5650068E-02  0.5125875E+06 -0.9654602E+04  0.7728415E+02  0.1366973E+12 Line 10( 32): nodal depth, y, M, V, p, EI
  0.1920000E+03 -0.6026841E-02  0.4560510E+06 -0.9174089E+04  0.8288698E+02  0.1366973E+12 Line 10( 33): nodal depth, y, M, V, p, EI
  0.1980000E+03 -0.6283510E-02  0.4024985E+06 -0.8664636E+04  0.8693047E+02  0.1366973E+12 Line 10( 34): nodal depth, y, M, V, p, EI
  0.2040000E+03 -0.6434179E-02  0.3520754E+06 -0.8135097E+04  0.8958275E+02  0.1366973E+12 Line 10( 35): nodal depth, y, M, V, p, EI
  0.2100000E+03 -0.6492127E-02  0.3048773E+06 -0.7593347E+04  0.9100063E+02  0.1366973E+12 Line 10( 36): nodal depth, y, M, V, p, EI
  0.2160000E+03 -0.6469783E-02  0.2609552E+06 -0.7046353E+04  0.9133046E+02  0.1366973E+12 Line 10( 37): nodal depth, y, M, V, p, EI
  0.2220000E+03 -0.6378716E-02  0.2203211E+06 -0.6500236E+04  0.9070868E+02  0.1366973E+12 Line 10( 38): nodal depth, y, M, V, p, EI
  0.2280000E+03 -0.6229626E-02  0.1829524E+06 -0.5960322E+04  0.8926246E+02  0.1366973E+12 Line 10( 39): nodal depth, y, M, V, p, EI
  0.2340000E+03 -0.6032354E-02  0.1487972E+06 -0.5431205E+04  0.8711010E+02  0.1366973E+12 Line 10( 40): nodal depth, y, M, V, p, EI
  0.2400000E+03 -0.5795896E-02  0.1177780E+06 -0.4916790E+04  0.8436141E+02  0.1366973E+12 Line 10( 41): nodal depth, y, M, V, p, EI
  0.2460000E+03 -0.5528420E-02  0.8979572E+05 -0.4420352E+04  0.8111804E+02  0.1366973E+12 Line 10( 42): nodal depth, y, M, V, p, EI
  0.2520000E+03 -0.5237296E-02  0.6473373E+05 -0.3944577E+04  0.7747373E+02  0.1366973E+12 Line 10( 43): nodal depth, y, M, V, p, EI
  0.2580000E+03 -0.4929124E-02  0.4246080E+05 -0.3491612E+04  0.7351457E+02  0.1366973E+12 Line 10( 44): nodal depth, y, M, V, p, EI
  0.2640000E+03 -0.4609770E-02  0.2283439E+05 -0.3063110E+04  0.6931922E+02  0.1366973E+12 Line 10( 45): nodal depth, y, M, V, p, EI
  0.2700000E+03 -0.4284402E-02  0.5703473E+04 -0.2660275E+04  0.6495910E+02  0.1366973E+12 Line 10( 46): nodal depth, y, M, V, p, EI
  0.2760000E+03 -0.3957532E-02 -0.9088916E+04 -0.2283902E+04  0.6049865E+02  0.1366973E+12 Line 10( 47): nodal depth, y, M, V, p, EI
  0.2820000E+03 -0.3633056E-02 -0.2170335E+05 -0.1934420E+04  0.5599554E+02  0.1366973E+12 Line 10( 48): nodal depth, y, M, V, p, EI
  0.2880000E+03 -0.3314295E-02 -0.3230195E+05 -0.1611930E+04  0.5150094E+02  0.1366973E+12 Line 10( 49): nodal depth, y, M, V, p, EI
  0.2940000E+03 -0.3004042E-02 -0.4104651E+05 -0.1316248E+04  0.4705974E+02  0.1366973E+12 Line 10( 50): nodal depth, y, M, V, p, EI
  0.3000000E+03 -0.2704598E-02 -0.4809693E+05 -0.1046936E+04  0.4271088E+02  0.1366973E+12 Line 10( 51): nodal depth, y, M, V, p, EI
  0.3060000E+03 -0.2417820E-02 -0.5360975E+05 -0.8033407E+03  0.3848763E+02  0.1366973E+12 Line 10( 52): nodal depth, y, M, V, p, EI
  0.3120000E+03 -0.2145162E-02 -0.5773702E+05 -0.5846240E+03  0.3441794E+02  0.1366973E+12 Line 10( 53): nodal depth, y, M, V, p, EI
  0.3180000E+03 -0.1887708E-02 -0.6062524E+05 -0.3897961E+03  0.3052470E+02  0.1366973E+12 Line 10( 54): nodal depth, y, M, V, p, EI
  0.3240000E+03 -0.1646221E-02 -0.6241457E+05 -0.2177434E+03  0.2682620E+02  0.1366973E+12 Line 10( 55): nodal depth, y, M, V, p, EI
  0.3300000E+03 -0.1421171E-02 -0.6323816E+05 -0.6725561E+02  0.2333638E+02  0.1366973E+12 Line 10( 56): nodal depth, y, M, V, p, EI
  0.3360000E+03 -0.1212774E-02 -0.6322164E+05  0.6294932E+02  0.2006526E+02  0.1366973E+12 Line 10( 57): nodal depth, y, M, V, p, EI
  0.3420000E+03 -0.1021028E-02 -0.6248276E+05  0.1742030E+03  0.1701928E+02  0.1366973E+12 Line 10( 58): nodal depth, y, M, V, p, EI
  0.3480000E+03 -0.8457370E-03 -0.6113120E+05  0.2678658E+03  0.1420166E+02  0.1366973E+12 Line 10( 59): nodal depth, y, M, V, p, EI
  0.3540000E+03 -0.6865451E-03 -0.5926838E+05  0.3453091E+03  0.1161276E+02  0.1366973E+12 Line 10( 60): nodal depth, y, M, V, p, EI
  0.3600000E+03 -0.5429619E-03 -0.5698749E+05  0.4078986E+03  0.9250419E+01  0.1366973E+12 Line 10( 61): nodal depth, y, M, V, p, EI
  0.3660000E+03 -0.4143866E-03 -0.5437359E+05  0.4569808E+03  0.7110297E+01  0.1366973E+12 Line 10( 62): nodal depth, y, M, V, p, EI
  0.3720000E+03 -0.3001310E-03 -0.5150372E+05  0.4938702E+03  0.5186189E+01  0.1366973E+12 Line 10( 63): nodal depth, y, M, V, p, EI
  0.3780000E+03 -0.1994391E-03 -0.4844715E+05  0.5198398E+03  0.3470326E+01  0.1366973E+12 Line 10( 64): nodal depth, y, M, V, p, EI
  0.3840000E+03 -0.1115061E-03 -0.4526564E+05  0.5361117E+03  0.1953662E+01  0.1366973E+12 Line 10( 65): nodal depth, y, M, V, p, EI
  0.3900000E+03 -0.3549397E-04 -0.4201381E+05  0.5438511E+03  0.6261333E+00  0.1366973E+12 Line 10( 66): nodal depth, y, M, V, p, EI
  0.3960000E+03  0.2945354E-04 -0.3873943E+05  0.5441606E+03 -0.5229565E+00  0.1366973E+12 Line 10( 67): nodal depth, y, M, V, p, EI
  0.4020000E+03  0.8419880E-04 -0.3548388E+05  0.5380790E+03 -0.1504258E+01  0.1366973E+12 Line 10( 68): nodal depth, y, M, V, p, EI
  0.4080000E+03  0.1295992E-03 -0.3228248E+05  0.5265768E+03 -0.2329801E+01  0.1366973E+12 Line 10( 69): nodal depth, y, M, V, p, EI
  0.4140000E+03  0.1664978E-03 -0.2916496E+05  0.5105518E+03 -0.3011861E+01  0.1366973E+12 Line 10( 70): nodal depth, y, M, V, p, EI
  0.4200000E+03  0.1957157E-03 -0.2615586E+05  0.4908284E+03 -0.3562629E+01  0.1366973E+12 Line 10( 71): nodal depth, y, M, V, p, EI
  0.4260000E+03  0.2180452E-03 -0.2327502E+05  0.4681582E+03 -0.3994086E+01  0.1366973E+12 Line 10( 72): nodal depth, y, M, V, p, EI
  0.4320000E+03  0.2342452E-03 -0.2053796E+05  0.4432223E+03 -0.4317904E+01  0.1366973E+12 Line 10( 73): nodal depth, y, M, V, p, EI
  0.4380000E+03  0.2450364E-03 -0.1795635E+05  0.4166324E+03 -0.4545367E+01  0.1366973E+12 Line 10( 74): nodal depth, y, M, V, p, EI
  0.4440000E+03  0.2510986E-03 -0.1553837E+05  0.3889345E+03 -0.4687293E+01  0.1366973E+12 Line 10( 75): nodal depth, y, M, V, p, EI
  0.4500000E+03  0.2530688E-03 -0.1328914E+05  0.3606106E+03 -0.4753986E+01  0.1366973E+12 Line 10( 76): nodal depth, y, M, V, p, EI
  0.4560000E+03  0.2515391E-03 -0.1121105E+05  0.3320831E+03 -0.4755185E+01  0.1366973E+12 Line 10( 77): nodal depth, y, M, V, p, EI
  0.4620000E+03  0.2470570E-03 -0.9304140E+04  0.3037174E+03 -0.4700042E+01  0.1366973E+12 Line 10( 78): nodal depth, y, M, V, p, EI
  0.4680000E+03  0.2401246E-03 -0.7566437E+04  0.2758260E+03 -0.4597090E+01  0.1366973E+12 Line 10( 79): nodal depth, y, M, V, p, EI
  0.4740000E+03  0.2311995E-03 -0.5994228E+04  0.2486720E+03 -0.4454237E+01  0.1366973E+12 Line 10( 80): nodal depth, y, M, V, p, EI
  0.4800000E+03  0.2206959E-03 -0.4582372E+04  0.2224730E+03 -0.4278763E+01  0.1366973E+12 Line 10( 81): nodal depth, y, M, V, p, EI
  0.4860000E+03  0.2089854E-03 -0.3324551E+04  0.1974048E+03 -0.4077318E+01  0.1366973E+12 Line 10( 82): nodal depth, y, M, V, p, EI
  0.4920000E+03  0.1963994E-03 -0.2213514E+04  0.1736051E+03 -0.3855934E+01  0.1366973E+12 Line 10( 83): nodal depth, y, M, V, p, EI
  0.4980000E+03  0.1832304E-03 -0.1241291E+04  0.1511771E+03 -0.3620043E+01  0.1366973E+12 Line 10( 84): nodal depth, y, M, V, p, EI
  0.5040000E+03  0.1697345E-03 -0.3993889E+03  0.1301935E+03 -0.3374492E+01  0.1366973E+12 Line 10( 85): nodal depth, y, M, V, p, EI
  0.5100000E+03  0.1561335E-03  0.3210313E+03  0.1106993E+03 -0.3123570E+01  0.1366973E+12 Line 10( 86): nodal depth, y, M, V, p, EI
  0.5160000E+03  0.1426170E-03  0.9290031E+03  0.9271552E+02 -0.2871032E+01  0.1366973E+12 Line 10( 87): nodal depth, y, M, V, p, EI
  0.5220000E+03  0.1293452E-03  0.1433618E+04  0.7624204E+02 -0.2620130E+01  0.1366973E+12 Line 10( 88): nodal depth, y, M, V, p, EI
  0.5280000E+03  0.1164509E-03  0.1843908E+04  0.6126072E+02 -0.2373644E+01  0.1366973E+12 Line 10( 89): nodal depth, y, M, V, p, EI
  0.5340000E+03  0.1040422E-03  0.2168746E+04  0.4773805E+02 -0.2133911E+01  0.1366973E+12 Line 10( 90): nodal depth, y, M, V, p, EI
  0.5400000E+03  0.9220465E-04  0.2416764E+04  0.3562773E+02 -0.1902864E+01  0.1366973E+12 Line 10( 91): nodal depth, y, M, V, p, EI
  0.5460000E+03  0.8100358E-04  0.2596279E+04  0.2487297E+02 -0.1682057E+01  0.1366973E+12 Line 10( 92): nodal depth, y, M, V, p, EI
  0.5520000E+03  0.7048626E-04  0.2715240E+04  0.1540867E+02 -0.1472708E+01  0.1366973E+12 Line 10( 93): nodal depth, y, M, V, p, EI
  0.5580000E+03  0.6068401E-04  0.2781183E+04  0.7163385E+01 -0.1275721E+01  0.1366973E+12 Line 10( 94): nodal depth, y, M, V, p, EI
  0.5640000E+03  0.5161421E-04  0.2801200E+04  0.6104520E-01 -0.1091726E+01  0.1366973E+12 Line 10( 95): nodal depth, y, M, V, p, EI
  0.5700000E+03  0.4328211E-04  0.2781916E+04 -0.5977449E+01 -0.9211058E+00  0.1366973E+12 Line 10( 96): nodal depth, y, M, V, p, EI
  0.5760000E+03  0.3568265E-04  0.2729471E+04 -0.1103285E+02 -0.7640271E+00  0.1366973E+12 Line 10( 97): nodal depth, y, M, V, p, EI
  0.5820000E+03  0.2880201E-04  0.2649521E+04 -0.1518633E+02 -0.6204675E+00  0.1366973E+12 Line 10( 98): nodal depth, y, M, V, p, EI
  0.5880000E+03  0.2261913E-04  0.2547235E+04 -0.1851846E+02 -0.4902423E+00  0.1366973E+12 Line 10( 99): nodal depth, y, M, V, p, EI
  0.5940000E+03  0.1710709E-04  0.2427300E+04 -0.2110828E+02 -0.3730299E+00  0.1366973E+12 Line 10(100): nodal depth, y, M, V, p, EI
  0.6000000E+03  0.1223428E-04  0.2293936E+04 -0.2303255E+02 -0.2683942E+00  0.1366973E+12 Line 10(101): nodal depth, y, M, V, p, EI
  0.6060000E+03  0.7965603E-05  0.2150909E+04 -0.2436515E+02 -0.1758064E+00  0.1366973E+12 Line 10(102): nodal depth, y, M, V, p, EI
  0.6120000E+03  0.4263375E-05  0.2001554E+04 -0.2517656E+02 -0.9466410E-01  0.1366973E+12 Line 10(103): nodal depth, y, M, V, p, EI
  0.6180000E+03  0.1088267E-05  0.1848790E+04 -0.2553348E+02 -0.2430960E-01  0.1366973E+12 Line 10(104): nodal depth, y, M, V, p, EI
  0.6240000E+03 -0.1599952E-05  0.1695152E+04 -0.2549855E+02  0.3595403E-01  0.1366973E+12 Line 10(105): nodal depth, y, M, V, p, EI
  0.6300000E+03 -0.3841742E-05  0.1542808E+04 -0.2513014E+02  0.8684794E-01  0.1366973E+12 Line 10(106): nodal depth, y, M, V, p, EI
  0.6360000E+03 -0.5677226E-05  0.1393590E+04 -0.2448228E+02  0.1291085E+00  0.1366973E+12 Line 10(107): nodal depth, y, M, V, p, EI
  0.6420000E+03 -0.7145699E-05  0.1249021E+04 -0.2360453E+02  0.1634735E+00  0.1366973E+12 Line 10(108): nodal depth, y, M, V, p, EI
  0.6480000E+03 -0.8285237E-05  0.1110336E+04 -0.2254209E+02  0.1906727E+00  0.1366973E+12 Line 10(109): nodal depth, y, M, V, p, EI
  0.6540000E+03 -0.9132361E-05  0.9785155E+03 -0.2133582E+02  0.2114190E+00  0.1366973E+12 Line 10(110): nodal depth, y, M, V, p, EI
  0.6600000E+03 -0.9721787E-05  0.8543061E+03 -0.2002235E+02  0.2264025E+00  0.1366973E+12 Line 10(111): nodal depth, y, M, V, p, EI
  0.6660000E+03 -0.1008623E-04  0.7382473E+03 -0.1863429E+02  0.2362843E+00  0.1366973E+12 Line 10(112): nodal depth, y, M, V, p, EI
  0.6720000E+03 -0.1025625E-04  0.6306946E+03 -0.1720036E+02  0.2416918E+00  0.1366973E+12 Line 10(113): nodal depth, y, M, V, p, EI
  0.6780000E+03 -0.1026017E-04  0.5318429E+03 -0.1574564E+02  0.2432160E+00  0.1366973E+12 Line 10(114): nodal depth, y, M, V, p, EI
  0.6840000E+03 -0.1012403E-04  0.4417470E+03 -0.1429177E+02  0.2414081E+00  0.1366973E+12 Line 10(115): nodal depth, y, M, V, p, EI
  0.6900000E+03 -0.9871546E-05  0.3603417E+03 -0.1285721E+02  0.2367779E+00  0.1366973E+12 Line 10(116): nodal depth, y, M, V, p, EI
  0.6960000E+03 -0.9524170E-05  0.2874605E+03 -0.1145750E+02  0.2297933E+00  0.1366973E+12 Line 10(117): nodal depth, y, M, V, p, EI
  0.7020000E+03 -0.9101088E-05  0.2228518E+03 -0.1010548E+02  0.2208790E+00  0.1366973E+12 Line 10(118): nodal depth, y, M, V, p, EI
  0.7080000E+03 -0.8619318E-05  0.1661947E+03 -0.8811590E+01  0.2104173E+00  0.1366973E+12 Line 10(119): nodal depth, y, M, V, p, EI
  0.7140000E+03 -0.8093779E-05  0.1171127E+03 -0.7584092E+01  0.1987486E+00  0.1366973E+12 Line 10(120): nodal depth, y, M, V, p, EI
  0.7200000E+03 -0.7537399E-05  0.7518560E+02 -0.6429329E+01  0.1861723E+00  0.1366973E+12 Line 10(121): nodal depth, y, M, V, p, EI
  0.7260000E+03 -0.6961217E-05  0.3996073E+02 -0.5351967E+01  0.1729484E+00  0.1366973E+12 Line 10(122): nodal depth, y, M, V, p, EI
  0.7320000E+03 -0.6374512E-05  0.1096200E+02 -0.4355225E+01  0.1592989E+00  0.1366973E+12 Line 10(123): nodal depth, y, M, V, p, EI
  0.7380000E+03 -0.5784919E-05 -0.1230197E+02 -0.3441098E+01  0.1454101E+00  0.1366973E+12 Line 10(124): nodal depth, y, M, V, p, EI
  0.7440000E+03 -0.5198567E-05 -0.3033118E+02 -0.2610565E+01  0.1314344E+00  0.1366973E+12 Line 10(125): nodal depth, y, M, V, p, EI
  0.7500000E+03 -0.4620202E-05 -0.4362875E+02 -0.1863784E+01  0.1174928E+00  0.1366973E+12 Line 10(126): nodal depth, y, M, V, p, EI
  0.7560000E+03 -0.4053328E-05 -0.5269658E+02 -0.1200273E+01  0.1036774E+00  0.1366973E+12 Line 10(127): nodal depth, y, M, V, p, EI
  0.7620000E+03 -0.3500331E-05 -0.5803203E+02 -0.6190805E+00  0.9005344E-01  0.1366973E+12 Line 10(128): nodal depth, y, M, V, p, EI
  0.7680000E+03 -0.2962617E-05 -0.6012555E+02 -0.1189328E+00  0.7666245E-01  0.1366973E+12 Line 10(129): nodal depth, y, M, V, p, EI
  0.7740000E+03 -0.2440738E-05 -0.5945922E+02  0.3016280E+00  0.6352451E-01  0.1366973E+12 Line 10(130): nodal depth, y, M, V, p, EI
  0.7800000E+03 -0.1934518E-05 -0.5650601E+02  0.6441248E+00  0.5064108E-01  0.1366973E+12 Line 10(131): nodal depth, y, M, V, p, EI
  0.7860000E+03 -0.1443178E-05 -0.5172972E+02  0.9100412E+00  0.3799772E-01  0.1366973E+12 Line 10(132): nodal depth, y, M, V, p, EI
  0.7920000E+03 -0.9654625E-06 -0.4558552E+02  0.1100735E+01  0.2556686E-01  0.1366973E+12 Line 10(133): nodal depth, y, M, V, p, EI
  0.7980000E+03 -0.4997518E-06 -0.3852091E+02  0.1217367E+01  0.1331061E-01  0.1366973E+12 Line 10(134): nodal depth, y, M, V, p, EI
  0.8040000E+03 -0.4418580E-07 -0.3097711E+02  0.1260850E+01  0.1183656E-02  0.1366973E+12 Line 10(135): nodal depth, y, M, V, p, EI
  0.8100000E+03  0.4032222E-06 -0.2339070E+02  0.1231810E+01 -0.1086380E-01  0.1366973E+12 Line 10(136): nodal depth, y, M, V, p, EI
  0.8160000E+03  0.8444701E-06 -0.1619539E+02  0.1130569E+01 -0.2288302E-01  0.1366973E+12 Line 10(137): nodal depth, y, M, V, p, EI
  0.8220000E+03  0.1281453E-05 -0.9823873E+01  0.9571489E+00 -0.3492375E-01  0.1366973E+12 Line 10(138): nodal depth, y, M, V, p, EI
  0.8280000E+03  0.1715849E-05 -0.4709607E+01  0.7112848E+00 -0.4703096E-01  0.1366973E+12 Line 10(139): nodal depth, y, M, V, p, EI
  0.8340000E+03  0.2149004E-05 -0.1288456E+01  0.3924673E+00 -0.5924155E-01  0.1366973E+12 Line 10(140): nodal depth, y, M, V, p, EI
  0.8400000E+03  0.2581820E-05  0.0000000E+00  0.0000000E+00 -0.7158087E-01  0.1366973E+12 Line 10(141): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.3000000E+05  0.1367602E+00  0.1422892E+07  0.3000000E+05 -0.1425625E-02     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
