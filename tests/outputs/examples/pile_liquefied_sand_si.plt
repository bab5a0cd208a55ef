    3    2    0    0                                                            Line 1 : ICOM, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.2200000E+03  0.3189765E+09                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section
  0.2126510E+07  0.2126510E+06  0.1000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.4253020E+07  0.2126510E+06  0.2000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.6379530E+07  0.2126510E+06  0.3000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.8506040E+07  0.2126510E+06  0.4000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.1063255E+08  0.2126510E+06  0.5000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.1275906E+08  0.2126510E+06  0.6000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.1488557E+08  0.2126510E+06  0.7000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.1701208E+08  0.2126510E+06  0.8000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.1913859E+08  0.2126510E+06  0.9000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.2126510E+08  0.2126510E+06  0.1000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.2339161E+08  0.2126510E+06  0.1100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.2551812E+08  0.2126510E+06  0.1200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.2764463E+08  0.2126510E+06  0.1300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.2977114E+08  0.2126510E+06  0.1400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.3189765E+08  0.2126510E+06  0.1500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.3402416E+08  0.2126510E+06  0.1600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.3615067E+08  0.2126510E+06  0.1700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.3827718E+08  0.2126510E+06  0.1800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.4040369E+08  0.2126510E+06  0.1900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.4253020E+08  0.2126510E+06  0.2000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.4465671E+08  0.2126510E+06  0.2100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.4678322E+08  0.2126510E+06  0.2200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.4890973E+08  0.2126510E+06  0.2300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.5103624E+08  0.2126510E+06  0.2400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.5316275E+08  0.2126510E+06  0.2500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.5528926E+08  0.2126510E+06  0.2600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.5741577E+08  0.2126510E+06  0.2700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.5954228E+08  0.2126510E+06  0.2800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.6166879E+08  0.2126510E+06  0.2900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.6379530E+08  0.2126510E+06  0.3000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.6592181E+08  0.2126510E+06  0.3100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.6804832E+08  0.2126510E+06  0.3200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.7017483E+08  0.2126510E+06  0.3300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.7230134E+08  0.2126510E+06  0.3400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.7442785E+08  0.2126510E+06  0.3500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.7655436E+08  0.2126510E+06  0.3600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.7868087E+08  0.2126510E+06  0.3700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.8080738E+08  0.2126510E+06  0.3800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.8293389E+08  0.2126510E+06  0.3900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.8506040E+08  0.2126510E+06  0.4000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.8718691E+08  0.2126510E+06  0.4100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.8931342E+08  0.2126510E+06  0.4200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.9143993E+08  0.2126510E+06  0.4300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.9356644E+08  0.2126510E+06  0.4400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.9569295E+08  0.2126510E+06  0.4500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.9781946E+08  0.2126510E+06  0.4600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.9994597E+08  0.2126510E+06  0.4700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.1020725E+09  0.2126510E+06  0.4800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.1041990E+09  0.2126510E+06  0.4900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.1063255E+09  0.2126510E+06  0.5000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.1084520E+09  0.2126510E+06  0.5100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.1105785E+09  0.2126510E+06  0.5200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.1127050E+09  0.2126510E+06  0.5300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.1148315E+09  0.2126510E+06  0.5400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.1169581E+09  0.2126510E+06  0.5500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.1190846E+09  0.2126510E+06  0.5600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.1212111E+09  0.2126510E+06  0.5700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.1233376E+09  0.2126510E+06  0.5800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.1254641E+09  0.2126510E+06  0.5900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.1275906E+09  0.2126510E+06  0.6000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.1297171E+09  0.2126510E+06  0.6100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.1318436E+09  0.2126510E+06  0.6200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.1339701E+09  0.2126510E+06  0.6300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.1360966E+09  0.2126510E+06  0.6400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.1382232E+09  0.2126510E+06  0.6500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.1403497E+09  0.2126510E+06  0.6600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.1424762E+09  0.2126510E+06  0.6700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.1446027E+09  0.2126510E+06  0.6800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.1467292E+09  0.2126510E+06  0.6900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.1488557E+09  0.2126510E+06  0.7000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.1509822E+09  0.2126510E+06  0.7100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.1531087E+09  0.2126510E+06  0.7200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.1552352E+09  0.2126510E+06  0.7300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.1573617E+09  0.2126510E+06  0.7400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.1594883E+09  0.2126510E+06  0.7500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.1616148E+09  0.2126510E+06  0.7600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.1637413E+09  0.2126510E+06  0.7700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.1658678E+09  0.2126510E+06  0.7800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.1679943E+09  0.2126510E+06  0.7900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.1701208E+09  0.2126510E+06  0.8000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.1722473E+09  0.2126510E+06  0.8100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.1743738E+09  0.2126510E+06  0.8200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.1765003E+09  0.2126510E+06  0.8300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.1786268E+09  0.2126510E+06  0.8400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.1807534E+09  0.2126510E+06  0.8500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.1828799E+09  0.2126510E+06  0.8600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.1850064E+09  0.2126510E+06  0.8700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.1871329E+09  0.2126510E+06  0.8800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.1892594E+09  0.2126510E+06  0.8900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.1913859E+09  0.2126510E+06  0.9000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.1935124E+09  0.2126510E+06  0.9100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.1956389E+09  0.2126510E+06  0.9200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.1977654E+09  0.2126510E+06  0.9300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.1998919E+09  0.2126510E+06  0.9400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.2020185E+09  0.2126510E+06  0.9500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.2041450E+09  0.2126510E+06  0.9600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.2062715E+09  0.2126510E+06  0.9700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.2083980E+09  0.2126510E+06  0.9800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.2105245E+09  0.2126510E+06  0.9900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.2126510E+09  0.2126510E+06  0.1000000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.2147775E+09  0.2126510E+06  0.1010000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.2169040E+09  0.2126510E+06  0.1020000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.2190305E+09  0.2126510E+06  0.1030000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.2211570E+09  0.2126510E+06  0.1040000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.2232836E+09  0.2126510E+06  0.1050000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.2254101E+09  0.2126510E+06  0.1060000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.2275366E+09  0.2126510E+06  0.1070000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.2296631E+09  0.2126510E+06  0.1080000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.2317896E+09  0.2126510E+06  0.1090000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.2339161E+09  0.2126510E+06  0.1100000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.2360426E+09  0.2126510E+06  0.1110000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.2381691E+09  0.2126510E+06  0.1120000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.2402956E+09  0.2126510E+06  0.1130000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.2424221E+09  0.2126510E+06  0.1140000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.2445487E+09  0.2126510E+06  0.1150000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.2466752E+09  0.2126510E+06  0.1160000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.2488017E+09  0.2126510E+06  0.1170000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.2509282E+09  0.2126510E+06  0.1180000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.2530547E+09  0.2126510E+06  0.1190000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.2551812E+09  0.2126510E+06  0.1200000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.2573077E+09  0.2126510E+06  0.1210000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.2594342E+09  0.2126510E+06  0.1220000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.2615607E+09  0.2126510E+06  0.1230000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.2636872E+09  0.2126510E+06  0.1240000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.2658138E+09  0.2126510E+06  0.1250000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.2679403E+09  0.2126510E+06  0.1260000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.2700668E+09  0.2126510E+06  0.1270000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.2721933E+09  0.2126510E+06  0.1280000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.2743198E+09  0.2126510E+06  0.1290000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.2764463E+09  0.2126510E+06  0.1300000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.2785728E+09  0.2126510E+06  0.1310000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.2806993E+09  0.2126510E+06  0.1320000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.2828258E+09  0.2126510E+06  0.1330000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.2849523E+09  0.2126510E+06  0.1340000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.2870789E+09  0.2126510E+06  0.1350000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.2892054E+09  0.2126510E+06  0.1360000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.2913319E+09  0.2126510E+06  0.1370000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.2934584E+09  0.2126510E+06  0.1380000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.2955849E+09  0.2126510E+06  0.1390000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.2977114E+09  0.2126510E+06  0.1400000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.2998379E+09  0.2126510E+06  0.1410000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.3019644E+09  0.2126510E+06  0.1420000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.3040909E+09  0.2126510E+06  0.1430000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.3062174E+09  0.2126510E+06  0.1440000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.3083440E+09  0.2126510E+06  0.1450000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.3104705E+09  0.2126510E+06  0.1460000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.3125970E+09  0.2126510E+06  0.1470000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.3147235E+09  0.2126510E+06  0.1480000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.3168500E+09  0.2126510E+06  0.1490000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.3189765E+09  0.2126510E+06  0.1500000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=150
    0                                                                           Line 6 : number of output p-y curves
    1  101    2                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.3004516E-01  0.0000000E+00  0.4000000E+02 -0.3414557E+00  0.2126510E+06 Line 10(  1): nodal depth, y, M, V, p, EI
  0.1830000E+00  0.2900974E-01  0.7542073E+01  0.3993312E+02 -0.3894584E+00  0.2126510E+06 Line 10(  2): nodal depth, y, M, V, p, EI
  0.3660000E+00  0.2797552E-01  0.1507084E+02  0.3985624E+02 -0.4507356E+00  0.2126510E+06 Line 10(  3): nodal depth, y, M, V, p, EI
  0.5490000E+00  0.2694366E-01  0.2258400E+02  0.3976707E+02 -0.5238142E+00  0.2126510E+06 Line 10(  4): nodal depth, y, M, V, p, EI
  0.7320000E+00  0.2591537E-01  0.3007882E+02  0.3966351E+02 -0.6079931E+00  0.2126510E+06 Line 10(  5): nodal depth, y, M, V, p, EI
  0.9150000E+00  0.2489181E-01  0.3755225E+02  0.3954357E+02 -0.7028366E+00  0.2126510E+06 Line 10(  6): nodal depth, y, M, V, p, EI
  0.1098000E+01  0.2387416E-01  0.4500084E+02  0.3940533E+02 -0.8079604E+00  0.2126510E+06 Line 10(  7): nodal depth, y, M, V, p, EI
  0.1281000E+01  0.2286361E-01  0.5242081E+02  0.3924696E+02 -0.9229276E+00  0.2126510E+06 Line 10(  8): nodal depth, y, M, V, p, EI
  0.1464000E+01  0.2186130E-01  0.5980805E+02  0.3906669E+02 -0.1047192E+01  0.2126510E+06 Line 10(  9): nodal depth, y, M, V, p, EI
  0.1647000E+01  0.2086842E-01  0.6715816E+02  0.3886290E+02 -0.1180067E+01  0.2126510E+06 Line 10( 10): nodal depth, y, M, V, p, EI
  0.1830000E+01  0.1988611E-01  0.7446641E+02  0.3863408E+02 -0.1320701E+01  0.2126510E+06 Line 10( 11): nodal depth, y, M, V, p, EI
  0.2013000E+01  0.1891553E-01  0.8172786E+02  0.3837890E+02 -0.1468068E+01  0.2126510E+06 Line 10( 12): nodal depth, y, M, V, p, EI
  0.2196000E+01  0.1795782E-01  0.8893732E+02  0.3809626E+02 -0.1620962E+01  0.2126510E+06 Line 10( 13): nodal depth, y, M, V, p, EI
  0.2379000E+01  0.1701412E-01  0.9608940E+02  0.3778525E+02 -0.1777992E+01  0.2126510E+06 Line 10( 14): nodal depth, y, M, V, p, EI
  0.2562000E+01  0.1608555E-01  0.1031786E+03  0.3744528E+02 -0.1937581E+01  0.2126510E+06 Line 10( 15): nodal depth, y, M, V, p, EI
  0.2745000E+01  0.1517323E-01  0.1101994E+03  0.3707602E+02 -0.2097980E+01  0.2126510E+06 Line 10( 16): nodal depth, y, M, V, p, EI
  0.2928000E+01  0.1427826E-01  0.1171460E+03  0.3667752E+02 -0.2257268E+01  0.2126510E+06 Line 10( 17): nodal depth, y, M, V, p, EI
  0.3111000E+01  0.1340174E-01  0.1240131E+03  0.3625016E+02 -0.2413371E+01  0.2126510E+06 Line 10( 18): nodal depth, y, M, V, p, EI
  0.3294000E+01  0.1254475E-01  0.1307950E+03  0.3579472E+02 -0.2564078E+01  0.2126510E+06 Line 10( 19): nodal depth, y, M, V, p, EI
  0.3477000E+01  0.1170836E-01  0.1374865E+03  0.3531241E+02 -0.2707060E+01  0.2126510E+06 Line 10( 20): nodal depth, y, M, V, p, EI
  0.3660000E+01  0.1089362E-01  0.1440826E+03  0.3480486E+02 -0.2839903E+01  0.2126510E+06 Line 10( 21): nodal depth, y, M, V, p, EI
  0.3843000E+01  0.1010157E-01  0.1505786E+03  0.3427416E+02 -0.2960132E+01  0.2126510E+06 Line 10( 22): nodal depth, y, M, V, p, EI
  0.4026000E+01  0.9333239E-02  0.1569702E+03  0.3372284E+02 -0.3065253E+01  0.2126510E+06 Line 10( 23): nodal depth, y, M, V, p, EI
  0.4209000E+01  0.8589624E-02  0.1632537E+03  0.3315389E+02 -0.3152793E+01  0.2126510E+06 Line 10( 24): nodal depth, y, M, V, p, EI
  0.4392000E+01  0.7871720E-02  0.1694261E+03  0.3257074E+02 -0.3220350E+01  0.2126510E+06 Line 10( 25): nodal depth, y, M, V, p, EI
  0.4575000E+01  0.7180497E-02  0.1754846E+03  0.3197727E+02 -0.3265649E+01  0.2126510E+06 Line 10( 26): nodal depth, y, M, V, p, EI
  0.4758000E+01  0.6516910E-02  0.1814278E+03  0.3137774E+02 -0.3286601E+01  0.2126510E+06 Line 10( 27): nodal depth, y, M, V, p, EI
  0.4941000E+01  0.5881894E-02  0.1872546E+03  0.3077677E+02 -0.3281376E+01  0.2126510E+06 Line 10( 28): nodal depth, y, M, V, p, EI
  0.5124000E+01  0.5276369E-02  0.1929650E+03  0.3017929E+02 -0.3248477E+01  0.2126510E+06 Line 10( 29): nodal depth, y, M, V, p, EI
  0.5307000E+01  0.4701232E-02  0.1985600E+03  0.2959046E+02 -0.3186831E+01  0.2126510E+06 Line 10( 30): nodal depth, y, M, V, p, EI
  0.5490000E+01  0.4157365E-02  0.2040413E+03  0.2901559E+02 -0.3095878E+01  0.2126510E+06 Line 10( 31): nodal depth, y, M, V, p, EI
  0.5673000E+01  0.3645631E-02  0.2094119E+03  0.2846005E+02 -0.2975677E+01  0.2126510E+06 Line 10( 32): nodal depth, y, M, V, p, EI
  0.5856000E+01  0.3166876E-02  0.2146756E+03  0.2792910E+02 -0.2827022E+01  0.2126510E+06 Line 10( 33): nodal depth, y, M, V, p, EI
  0.6039000E+01  0.2721928E-02  0.2198372E+03  0.2114275E+02 -0.7134078E+02  0.2126510E+06 Line 10( 34): nodal depth, y, M, V, p, EI
  0.6222000E+01  0.2311602E-02  0.2226020E+03  0.8119927E+01 -0.7098511E+02  0.2126510E+06 Line 10( 35): nodal depth, y, M, V, p, EI
  0.6405000E+01  0.1936331E-02  0.2229819E+03 -0.4699325E+01 -0.6911601E+02  0.2126510E+06 Line 10( 36): nodal depth, y, M, V, p, EI
  0.6588000E+01  0.1596177E-02  0.2210394E+03 -0.1717019E+02 -0.6717759E+02  0.2126510E+06 Line 10( 37): nodal depth, y, M, V, p, EI
  0.6771000E+01  0.1290832E-02  0.2168396E+03 -0.2932955E+02 -0.6571165E+02  0.2126510E+06 Line 10( 38): nodal depth, y, M, V, p, EI
  0.6954000E+01  0.1019637E-02  0.2104317E+03 -0.4110910E+02 -0.6302658E+02  0.2126510E+06 Line 10( 39): nodal depth, y, M, V, p, EI
  0.7137000E+01  0.7815804E-03  0.2019057E+03 -0.5228094E+02 -0.5907006E+02  0.2126510E+06 Line 10( 40): nodal depth, y, M, V, p, EI
  0.7320000E+01  0.5753209E-03  0.1913946E+03 -0.6260651E+02 -0.5377769E+02  0.2126510E+06 Line 10( 41): nodal depth, y, M, V, p, EI
  0.7503000E+01  0.3992028E-03  0.1790758E+03 -0.7183159E+02 -0.4704284E+02  0.2126510E+06 Line 10( 42): nodal depth, y, M, V, p, EI
  0.7686000E+01  0.2512863E-03  0.1651755E+03 -0.7930152E+02 -0.3459576E+02  0.2126510E+06 Line 10( 43): nodal depth, y, M, V, p, EI
  0.7869000E+01  0.1293821E-03  0.1501109E+03 -0.8416739E+02 -0.1858312E+02  0.2126510E+06 Line 10( 44): nodal depth, y, M, V, p, EI
  0.8052000E+01  0.3111787E-04  0.1344187E+03 -0.8629366E+02 -0.4654762E+01  0.2126510E+06 Line 10( 45): nodal depth, y, M, V, p, EI
  0.8235000E+01 -0.4597763E-04  0.1185660E+03 -0.8606522E+02  0.7151357E+01  0.2126510E+06 Line 10( 46): nodal depth, y, M, V, p, EI
  0.8418000E+01 -0.1044010E-03  0.1029486E+03 -0.8386816E+02  0.1686023E+02  0.2126510E+06 Line 10( 47): nodal depth, y, M, V, p, EI
  0.8601000E+01 -0.1466116E-03  0.8789235E+02 -0.8007911E+02  0.2455013E+02  0.2126510E+06 Line 10( 48): nodal depth, y, M, V, p, EI
  0.8784000E+01 -0.1749807E-03  0.7365519E+02 -0.7505643E+02  0.3034255E+02  0.2126510E+06 Line 10( 49): nodal depth, y, M, V, p, EI
  0.8967000E+01 -0.1917502E-03  0.6043162E+02 -0.6913318E+02  0.3439237E+02  0.2126510E+06 Line 10( 50): nodal depth, y, M, V, p, EI
  0.9150000E+01 -0.1990029E-03  0.4835773E+02 -0.6261192E+02  0.3687828E+02  0.2126510E+06 Line 10( 51): nodal depth, y, M, V, p, EI
  0.9333000E+01 -0.1986399E-03  0.3751718E+02 -0.5576111E+02  0.3799394E+02  0.2126510E+06 Line 10( 52): nodal depth, y, M, V, p, EI
  0.9516000E+01 -0.1923687E-03  0.2794770E+02 -0.4881316E+02  0.3794000E+02  0.2126510E+06 Line 10( 53): nodal depth, y, M, V, p, EI
  0.9699000E+01 -0.1816961E-03  0.1964783E+02 -0.4196373E+02  0.3691712E+02  0.2126510E+06 Line 10( 54): nodal depth, y, M, V, p, EI
  0.9882000E+01 -0.1679293E-03  0.1258360E+02 -0.3537233E+02  0.3512001E+02  0.2126510E+06 Line 10( 55): nodal depth, y, M, V, p, EI
  0.1006500E+02 -0.1521809E-03  0.6695066E+01 -0.2916381E+02  0.3273269E+02  0.2126510E+06 Line 10( 56): nodal depth, y, M, V, p, EI
  0.1024800E+02 -0.1353780E-03  0.1902484E+01 -0.2343066E+02  0.2992474E+02  0.2126510E+06 Line 10( 57): nodal depth, y, M, V, p, EI
  0.1043100E+02 -0.1182756E-03 -0.1888014E+01 -0.1823589E+02  0.2684866E+02  0.2126510E+06 Line 10( 58): nodal depth, y, M, V, p, EI
  0.1061400E+02 -0.1014705E-03 -0.4779311E+01 -0.1361635E+02  0.2363815E+02  0.2126510E+06 Line 10( 59): nodal depth, y, M, V, p, EI
  0.1079700E+02 -0.8541800E-04 -0.6878826E+01 -0.9586189E+01  0.2040730E+02  0.2126510E+06 Line 10( 60): nodal depth, y, M, V, p, EI
  0.1098000E+02 -0.7044885E-04 -0.8294681E+01 -0.6140497E+01  0.1725054E+02  0.2126510E+06 Line 10( 61): nodal depth, y, M, V, p, EI
  0.1116300E+02 -0.5678597E-04 -0.9132547E+01 -0.3258827E+01  0.1424312E+02  0.2126510E+06 Line 10( 62): nodal depth, y, M, V, p, EI
  0.1134600E+02 -0.4456132E-04 -0.9493107E+01 -0.9086116E+00  0.1144229E+02  0.2126510E+06 Line 10( 63): nodal depth, y, M, V, p, EI
  0.1152900E+02 -0.3383167E-04 -0.9470148E+01  0.9516683E+00  0.8888640E+01  0.2126510E+06 Line 10( 64): nodal depth, y, M, V, p, EI
  0.1171200E+02 -0.2459341E-04 -0.9149190E+01  0.2369603E+01  0.6607916E+01  0.2126510E+06 Line 10( 65): nodal depth, y, M, V, p, EI
  0.1189500E+02 -0.1679600E-04 -0.8606622E+01  0.3396306E+01  0.4612879E+01  0.2126510E+06 Line 10( 66): nodal depth, y, M, V, p, EI
  0.1207800E+02 -0.1035399E-04 -0.7909274E+01  0.4084219E+01  0.2905294E+01  0.2126510E+06 Line 10( 67): nodal depth, y, M, V, p, EI
  0.1226100E+02 -0.5157556E-05 -0.7114358E+01  0.4485282E+01  0.1477906E+01  0.2126510E+06 Line 10( 68): nodal depth, y, M, V, p, EI
  0.1244400E+02 -0.1081517E-05 -0.6269701E+01  0.4649456E+01  0.3163510E+00  0.2126510E+06 Line 10( 69): nodal depth, y, M, V, p, EI
  0.1262700E+02  0.2007148E-05 -0.5414233E+01  0.4623588E+01 -0.5990572E+00  0.2126510E+06 Line 10( 70): nodal depth, y, M, V, p, EI
  0.1281000E+02  0.4243162E-05 -0.4578639E+01  0.4450585E+01 -0.1291690E+01  0.2126510E+06 Line 10( 71): nodal depth, y, M, V, p, EI
  0.1299300E+02  0.5758116E-05 -0.3786144E+01  0.4168870E+01 -0.1787158E+01  0.2126510E+06 Line 10( 72): nodal depth, y, M, V, p, EI
  0.1317600E+02  0.6676815E-05 -0.3053368E+01  0.3812092E+01 -0.2112057E+01  0.2126510E+06 Line 10( 73): nodal depth, y, M, V, p, EI
  0.1335900E+02  0.7114659E-05 -0.2391217E+01  0.3409036E+01 -0.2292928E+01  0.2126510E+06 Line 10( 74): nodal depth, y, M, V, p, EI
  0.1354200E+02  0.7175927E-05 -0.1805771E+01  0.2983714E+01 -0.2355406E+01  0.2126510E+06 Line 10( 75): nodal depth, y, M, V, p, EI
  0.1372500E+02  0.6952815E-05 -0.1299142E+01  0.2555587E+01 -0.2323577E+01  0.2126510E+06 Line 10( 76): nodal depth, y, M, V, p, EI
  0.1390800E+02  0.6525111E-05 -0.8702830E+00  0.2139895E+01 -0.2219499E+01  0.2126510E+06 Line 10( 77): nodal depth, y, M, V, p, EI
  0.1409100E+02  0.5960351E-05 -0.5157223E+00  0.1748056E+01 -0.2062892E+01  0.2126510E+06 Line 10( 78): nodal depth, y, M, V, p, EI
  0.1427400E+02  0.5314373E-05 -0.2302280E+00  0.1388108E+01 -0.1870965E+01  0.2126510E+06 Line 10( 79): nodal depth, y, M, V, p, EI
  0.1445700E+02  0.4632138E-05 -0.7382500E-02  0.1065175E+01 -0.1658364E+01  0.2126510E+06 Line 10( 80): nodal depth, y, M, V, p, EI
  0.1464000E+02  0.3948741E-05  0.1599263E+00  0.7819293E+00 -0.1437214E+01  0.2126510E+06 Line 10( 81): nodal depth, y, M, V, p, EI
  0.1482300E+02  0.3290529E-05  0.2790988E+00  0.5390465E+00 -0.1217242E+01  0.2126510E+06 Line 10( 82): nodal depth, y, M, V, p, EI
  0.1500600E+02  0.2676271E-05  0.3574973E+00  0.3356244E+00 -0.1005951E+01  0.2126510E+06 Line 10( 83): nodal depth, y, M, V, p, EI
  0.1518900E+02  0.2118313E-05  0.4021952E+00  0.1695709E+00 -0.8088417E+00  0.2126510E+06 Line 10( 84): nodal depth, y, M, V, p, EI
  0.1537200E+02  0.1623694E-05  0.4197918E+00  0.3794895E-01 -0.6296490E+00  0.2126510E+06 Line 10( 85): nodal depth, y, M, V, p, EI
  0.1555500E+02  0.1195185E-05  0.4162876E+00 -0.6272344E-01 -0.4705958E+00  0.2126510E+06 Line 10( 86): nodal depth, y, M, V, p, EI
  0.1573800E+02  0.8322342E-06  0.3970092E+00 -0.1362197E+00 -0.3326425E+00  0.2126510E+06 Line 10( 87): nodal depth, y, M, V, p, EI
  0.1592100E+02  0.5318059E-06  0.3665771E+00 -0.1863957E+00 -0.2157288E+00  0.2126510E+06 Line 10( 88): nodal depth, y, M, V, p, EI
  0.1610400E+02  0.2891075E-06  0.3289078E+00 -0.2170233E+00 -0.1189990E+00  0.2126510E+06 Line 10( 89): nodal depth, y, M, V, p, EI
  0.1628700E+02  0.9820653E-07  0.2872420E+00 -0.2316639E+00 -0.4100746E-01  0.2126510E+06 Line 10( 90): nodal depth, y, M, V, p, EI
  0.1647000E+02 -0.4745857E-07  0.2441929E+00 -0.2335770E+00  0.2009958E-01  0.2126510E+06 Line 10( 91): nodal depth, y, M, V, p, EI
  0.1665300E+02 -0.1546674E-06  0.2018084E+00 -0.2256599E+00  0.6642555E-01  0.2126510E+06 Line 10( 92): nodal depth, y, M, V, p, EI
  0.1683600E+02 -0.2300947E-06  0.1616415E+00 -0.2104146E+00  0.1001898E+00  0.2126510E+06 Line 10( 93): nodal depth, y, M, V, p, EI
  0.1701900E+02 -0.2800661E-06  0.1248243E+00 -0.1899363E+00  0.1236166E+00  0.2126510E+06 Line 10( 94): nodal depth, y, M, V, p, EI
  0.1720200E+02 -0.3103799E-06  0.9214247E-01 -0.1659211E+00  0.1388450E+00  0.2126510E+06 Line 10( 95): nodal depth, y, M, V, p, EI
  0.1738500E+02 -0.3261827E-06  0.6410728E-01 -0.1396879E+00  0.1478566E+00  0.2126510E+06 Line 10( 96): nodal depth, y, M, V, p, EI
  0.1756800E+02 -0.3318897E-06  0.4102143E-01 -0.1122126E+00  0.1524200E+00  0.2126510E+06 Line 10( 97): nodal depth, y, M, V, p, EI
  0.1775100E+02 -0.3311364E-06  0.2303856E-01 -0.8417096E-01  0.1540460E+00  0.2126510E+06 Line 10( 98): nodal depth, y, M, V, p, EI
  0.1793400E+02 -0.3267550E-06  0.1021373E-01 -0.5598899E-01  0.1539536E+00  0.2126510E+06 Line 10( 99): nodal depth, y, M, V, p, EI
  0.1811700E+02 -0.3207651E-06  0.2544304E-02 -0.2789893E-01  0.1530416E+00  0.2126510E+06 Line 10(100): nodal depth, y, M, V, p, EI
  0.1830000E+02 -0.3143746E-06  0.0000000E+00  0.0000000E+00  0.1518647E+00  0.2126510E+06 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.4000000E+02  0.3004516E-01  0.2229819E+03 -0.8629366E+02 -0.5657997E-02     Line 13: TopV(kN) TopY(m), Mmax(kN-m), Vmax(kN), Rotation(rad)
