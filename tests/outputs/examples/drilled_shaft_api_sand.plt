    3    1    0    0                                                            Line 1 : ICOM, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.2000000E+03  0.1407112E+13                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section
  0.9380747E+10  0.9380747E+09  0.1000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.1876149E+11  0.9380747E+09  0.2000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.2814224E+11  0.9380747E+09  0.3000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.3752299E+11  0.9380747E+09  0.4000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.4690373E+11  0.9380747E+09  0.5000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.5628448E+11  0.9380747E+09  0.6000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.6566523E+11  0.9380747E+09  0.7000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.7504597E+11  0.9380747E+09  0.8000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.8442672E+11  0.9380747E+09  0.9000000E+02                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.9380747E+11  0.9380747E+09  0.1000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.1031882E+12  0.9380747E+09  0.1100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.1125690E+12  0.9380747E+09  0.1200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.1219497E+12  0.9380747E+09  0.1300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.1313305E+12  0.9380747E+09  0.1400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.1407112E+12  0.9380747E+09  0.1500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.1500919E+12  0.9380747E+09  0.1600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.1594727E+12  0.9380747E+09  0.1700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.1688534E+12  0.9380747E+09  0.1800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.1782342E+12  0.9380747E+09  0.1900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.1876149E+12  0.9380747E+09  0.2000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.1969957E+12  0.9380747E+09  0.2100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.2063764E+12  0.9380747E+09  0.2200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.2157572E+12  0.9380747E+09  0.2300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.2251379E+12  0.9380747E+09  0.2400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.2345187E+12  0.9380747E+09  0.2500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.2438994E+12  0.9380747E+09  0.2600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.2532802E+12  0.9380747E+09  0.2700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.2626609E+12  0.9380747E+09  0.2800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.2720417E+12  0.9380747E+09  0.2900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.2814224E+12  0.9380747E+09  0.3000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.2908032E+12  0.9380747E+09  0.3100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.3001839E+12  0.9380747E+09  0.3200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.3095646E+12  0.9380747E+09  0.3300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.3189454E+12  0.9380747E+09  0.3400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.3283261E+12  0.9380747E+09  0.3500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.3377069E+12  0.9380747E+09  0.3600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.3470876E+12  0.9380747E+09  0.3700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.3564684E+12  0.9380747E+09  0.3800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.3658491E+12  0.9380747E+09  0.3900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.3752299E+12  0.9380747E+09  0.4000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.3846106E+12  0.9380747E+09  0.4100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.3939914E+12  0.9380747E+09  0.4200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.4033721E+12  0.9380747E+09  0.4300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.4127529E+12  0.9380747E+09  0.4400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.4221336E+12  0.9380747E+09  0.4500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.4315144E+12  0.9380747E+09  0.4600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.4408951E+12  0.9380747E+09  0.4700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.4502758E+12  0.9380747E+09  0.4800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.4596566E+12  0.9380747E+09  0.4900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.4690373E+12  0.9380747E+09  0.5000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.4784181E+12  0.9380747E+09  0.5100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.4877988E+12  0.9380747E+09  0.5200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.4971796E+12  0.9380747E+09  0.5300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.5065603E+12  0.9380747E+09  0.5400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.5159411E+12  0.9380747E+09  0.5500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.5253218E+12  0.9380747E+09  0.5600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.5347026E+12  0.9380747E+09  0.5700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.5440833E+12  0.9380747E+09  0.5800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.5534641E+12  0.9380747E+09  0.5900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.5628448E+12  0.9380747E+09  0.6000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.5722256E+12  0.9380747E+09  0.6100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.5816063E+12  0.9380747E+09  0.6200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.5909870E+12  0.9380747E+09  0.6300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.6003678E+12  0.9380747E+09  0.6400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.6097485E+12  0.9380747E+09  0.6500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.6191293E+12  0.9380747E+09  0.6600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.6285100E+12  0.9380747E+09  0.6700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.6378908E+12  0.9380747E+09  0.6800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.6472715E+12  0.9380747E+09  0.6900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.6566523E+12  0.9380747E+09  0.7000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.6660330E+12  0.9380747E+09  0.7100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.6754138E+12  0.9380747E+09  0.7200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.6847945E+12  0.9380747E+09  0.7300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.6941753E+12  0.9380747E+09  0.7400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.7035560E+12  0.9380747E+09  0.7500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.7129368E+12  0.9380747E+09  0.7600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.7223175E+12  0.9380747E+09  0.7700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.7316983E+12  0.9380747E+09  0.7800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.7410790E+12  0.9380747E+09  0.7900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.7504597E+12  0.9380747E+09  0.8000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.7598405E+12  0.9380747E+09  0.8100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.7692212E+12  0.9380747E+09  0.8200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.7786020E+12  0.9380747E+09  0.8300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.7879827E+12  0.9380747E+09  0.8400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.7973635E+12  0.9380747E+09  0.8500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.8067442E+12  0.9380747E+09  0.8600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.8161250E+12  0.9380747E+09  0.8700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.8255057E+12  0.9380747E+09  0.8800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.8348865E+12  0.9380747E+09  0.8900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.8442672E+12  0.9380747E+09  0.9000000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.8536480E+12  0.9380747E+09  0.9100000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.8630287E+12  0.9380747E+09  0.9200000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.8724095E+12  0.9380747E+09  0.9300000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.8817902E+12  0.9380747E+09  0.9400000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.8911709E+12  0.9380747E+09  0.9500000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.9005517E+12  0.9380747E+09  0.9600000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.9099324E+12  0.9380747E+09  0.9700000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.9193132E+12  0.9380747E+09  0.9800000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.9286939E+12  0.9380747E+09  0.9900000E+03                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.9380747E+12  0.9380747E+09  0.1000000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.9474554E+12  0.9380747E+09  0.1010000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.9568362E+12  0.9380747E+09  0.1020000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.9662169E+12  0.9380747E+09  0.1030000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.9755977E+12  0.9380747E+09  0.1040000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.9849784E+12  0.9380747E+09  0.1050000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.9943592E+12  0.9380747E+09  0.1060000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.1003740E+13  0.9380747E+09  0.1070000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.1013121E+13  0.9380747E+09  0.1080000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.1022501E+13  0.9380747E+09  0.1090000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.1031882E+13  0.9380747E+09  0.1100000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.1041263E+13  0.9380747E+09  0.1110000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.1050644E+13  0.9380747E+09  0.1120000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.1060024E+13  0.9380747E+09  0.1130000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.1069405E+13  0.9380747E+09  0.1140000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.1078786E+13  0.9380747E+09  0.1150000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.1088167E+13  0.9380747E+09  0.1160000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.1097547E+13  0.9380747E+09  0.1170000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.1106928E+13  0.9380747E+09  0.1180000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.1116309E+13  0.9380747E+09  0.1190000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.1125690E+13  0.9380747E+09  0.1200000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.1135070E+13  0.9380747E+09  0.1210000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.1144451E+13  0.9380747E+09  0.1220000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.1153832E+13  0.9380747E+09  0.1230000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.1163213E+13  0.9380747E+09  0.1240000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.1172593E+13  0.9380747E+09  0.1250000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.1181974E+13  0.9380747E+09  0.1260000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.1191355E+13  0.9380747E+09  0.1270000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.1200736E+13  0.9380747E+09  0.1280000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.1210116E+13  0.9380747E+09  0.1290000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.1219497E+13  0.9380747E+09  0.1300000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.1228878E+13  0.9380747E+09  0.1310000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.1238259E+13  0.9380747E+09  0.1320000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.1247639E+13  0.9380747E+09  0.1330000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.1257020E+13  0.9380747E+09  0.1340000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.1266401E+13  0.9380747E+09  0.1350000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.1275782E+13  0.9380747E+09  0.1360000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.1285162E+13  0.9380747E+09  0.1370000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.1294543E+13  0.9380747E+09  0.1380000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.1303924E+13  0.9380747E+09  0.1390000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.1313305E+13  0.9380747E+09  0.1400000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.1322685E+13  0.9380747E+09  0.1410000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.1332066E+13  0.9380747E+09  0.1420000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.1341447E+13  0.9380747E+09  0.1430000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.1350828E+13  0.9380747E+09  0.1440000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.1360208E+13  0.9380747E+09  0.1450000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.1369589E+13  0.9380747E+09  0.1460000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.1378970E+13  0.9380747E+09  0.1470000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.1388351E+13  0.9380747E+09  0.1480000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.1397731E+13  0.9380747E+09  0.1490000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.1407112E+13  0.9380747E+09  0.1500000E+04                                   Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=150
    0                                                                           Line 6 : number of output p-y curves
    1  121    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.1339854E+00  0.0000000E+00  0.5000000E+05  0.0000000E+00  0.9380747E+12 Line 10(  1): nodal depth, y, M, V, p, EI
  0.6000000E+01  0.1286764E+00  0.3010618E+06  0.4980135E+05 -0.6621658E+02  0.9380747E+12 Line 10(  2): nodal depth, y, M, V, p, EI
  0.1200000E+02  0.1233791E+00  0.5997375E+06  0.4921876E+05 -0.1279796E+03  0.9380747E+12 Line 10(  3): nodal depth, y, M, V, p, EI
  0.1800000E+02  0.1181047E+00  0.8938013E+06  0.4828012E+05 -0.1849015E+03  0.9380747E+12 Line 10(  4): nodal depth, y, M, V, p, EI
  0.2400000E+02  0.1128647E+00  0.1181202E+07  0.4701512E+05 -0.2367657E+03  0.9380747E+12 Line 10(  5): nodal depth, y, M, V, p, EI
  0.3000000E+02  0.1076700E+00  0.1460070E+07  0.4545440E+05 -0.2834716E+03  0.9380747E+12 Line 10(  6): nodal depth, y, M, V, p, EI
  0.3600000E+02  0.1025313E+00  0.1728721E+07  0.4362899E+05 -0.3250009E+03  0.9380747E+12 Line 10(  7): nodal depth, y, M, V, p, EI
  0.4200000E+02  0.9745895E-01  0.1985660E+07  0.4156980E+05 -0.3613965E+03  0.9380747E+12 Line 10(  8): nodal depth, y, M, V, p, EI
  0.4800000E+02  0.9246282E-01  0.2229573E+07  0.3930736E+05 -0.3927480E+03  0.9380747E+12 Line 10(  9): nodal depth, y, M, V, p, EI
  0.5400000E+02  0.8755224E-01  0.2459329E+07  0.3687157E+05 -0.4191819E+03  0.9380747E+12 Line 10( 10): nodal depth, y, M, V, p, EI
  0.6000000E+02  0.8273605E-01  0.2673977E+07  0.3429146E+05 -0.4408546E+03  0.9380747E+12 Line 10( 11): nodal depth, y, M, V, p, EI
  0.6600000E+02  0.7802247E-01  0.2872733E+07  0.3159506E+05 -0.4579470E+03  0.9380747E+12 Line 10( 12): nodal depth, y, M, V, p, EI
  0.7200000E+02  0.7341914E-01  0.3054981E+07  0.2880924E+05 -0.4706601E+03  0.9380747E+12 Line 10( 13): nodal depth, y, M, V, p, EI
  0.7800000E+02  0.6893305E-01  0.3220262E+07  0.2595962E+05 -0.4792114E+03  0.9380747E+12 Line 10( 14): nodal depth, y, M, V, p, EI
  0.8400000E+02  0.6457054E-01  0.3368266E+07  0.2307049E+05 -0.4838317E+03  0.9380747E+12 Line 10( 15): nodal depth, y, M, V, p, EI
  0.9000000E+02  0.6033730E-01  0.3498827E+07  0.2016471E+05 -0.4847627E+03  0.9380747E+12 Line 10( 16): nodal depth, y, M, V, p, EI
  0.9600000E+02  0.5623832E-01  0.3611909E+07  0.1726366E+05 -0.4822539E+03  0.9380747E+12 Line 10( 17): nodal depth, y, M, V, p, EI
  0.1020000E+03  0.5227796E-01  0.3707602E+07  0.1438721E+05 -0.4765607E+03  0.9380747E+12 Line 10( 18): nodal depth, y, M, V, p, EI
  0.1080000E+03  0.4845989E-01  0.3786111E+07  0.1155371E+05 -0.4679417E+03  0.9380747E+12 Line 10( 19): nodal depth, y, M, V, p, EI
  0.1140000E+03  0.4478711E-01  0.3847745E+07  0.8779911E+04 -0.4566571E+03  0.9380747E+12 Line 10( 20): nodal depth, y, M, V, p, EI
  0.1200000E+03  0.4126199E-01  0.3892910E+07  0.6081041E+04 -0.4429662E+03  0.9380747E+12 Line 10( 21): nodal depth, y, M, V, p, EI
  0.1260000E+03  0.3788627E-01  0.3922098E+07  0.3470767E+04 -0.4271252E+03  0.9380747E+12 Line 10( 22): nodal depth, y, M, V, p, EI
  0.1320000E+03  0.3466107E-01  0.3935879E+07  0.9597411E+03 -0.4098834E+03  0.9380747E+12 Line 10( 23): nodal depth, y, M, V, p, EI
  0.1380000E+03  0.3158691E-01  0.3934874E+07 -0.1442611E+04 -0.3909006E+03  0.9380747E+12 Line 10( 24): nodal depth, y, M, V, p, EI
  0.1440000E+03  0.2866376E-01  0.3919767E+07 -0.3726650E+04 -0.3704458E+03  0.9380747E+12 Line 10( 25): nodal depth, y, M, V, p, EI
  0.1500000E+03  0.2589103E-01  0.3891294E+07 -0.5884319E+04 -0.3487771E+03  0.9380747E+12 Line 10( 26): nodal depth, y, M, V, p, EI
  0.1560000E+03  0.2326764E-01  0.3850235E+07 -0.7909072E+04 -0.3261407E+03  0.9380747E+12 Line 10( 27): nodal depth, y, M, V, p, EI
  0.1620000E+03  0.2079201E-01  0.3797405E+07 -0.9795806E+04 -0.3027704E+03  0.9380747E+12 Line 10( 28): nodal depth, y, M, V, p, EI
  0.1680000E+03  0.1846211E-01  0.3733646E+07 -0.1154078E+05 -0.2788873E+03  0.9380747E+12 Line 10( 29): nodal depth, y, M, V, p, EI
  0.1740000E+03  0.1627549E-01  0.3659819E+07 -0.1314154E+05 -0.2546990E+03  0.9380747E+12 Line 10( 30): nodal depth, y, M, V, p, EI
  0.1800000E+03  0.1422932E-01  0.3576794E+07 -0.1439792E+05 -0.1640939E+03  0.9380747E+12 Line 10( 31): nodal depth, y, M, V, p, EI
  0.1860000E+03  0.1232042E-01  0.3487835E+07 -0.1559757E+05 -0.2357910E+03  0.9380747E+12 Line 10( 32): nodal depth, y, M, V, p, EI
  0.1920000E+03  0.1054537E-01  0.3390360E+07 -0.1693321E+05 -0.2094217E+03  0.9380747E+12 Line 10( 33): nodal depth, y, M, V, p, EI
  0.1980000E+03  0.8900431E-02  0.3285320E+07 -0.1811098E+05 -0.1831679E+03  0.9380747E+12 Line 10( 34): nodal depth, y, M, V, p, EI
  0.2040000E+03  0.7381569E-02  0.3173661E+07 -0.1913216E+05 -0.1572271E+03  0.9380747E+12 Line 10( 35): nodal depth, y, M, V, p, EI
  0.2100000E+03  0.5984501E-02  0.3056317E+07 -0.1999918E+05 -0.1317787E+03  0.9380747E+12 Line 10( 36): nodal depth, y, M, V, p, EI
  0.2160000E+03  0.4704724E-02  0.2934206E+07 -0.2071547E+05 -0.1069847E+03  0.9380747E+12 Line 10( 37): nodal depth, y, M, V, p, EI
  0.2220000E+03  0.3537551E-02  0.2808221E+07 -0.2128539E+05 -0.8298933E+02  0.9380747E+12 Line 10( 38): nodal depth, y, M, V, p, EI
  0.2280000E+03  0.2478149E-02  0.2679227E+07 -0.2171412E+05 -0.5991939E+02  0.9380747E+12 Line 10( 39): nodal depth, y, M, V, p, EI
  0.2340000E+03  0.1521565E-02  0.2548055E+07 -0.2200753E+05 -0.3788475E+02  0.9380747E+12 Line 10( 40): nodal depth, y, M, V, p, EI
  0.2400000E+03  0.6627666E-03  0.2415500E+07 -0.2217212E+05 -0.1697869E+02  0.9380747E+12 Line 10( 41): nodal depth, y, M, V, p, EI
  0.2460000E+03 -0.1033333E-03  0.2282314E+07 -0.2221489E+05  0.2721510E+01  0.9380747E+12 Line 10( 42): nodal depth, y, M, V, p, EI
  0.2520000E+03 -0.7818460E-03  0.2149210E+07 -0.2214327E+05  0.2115400E+02  0.9380747E+12 Line 10( 43): nodal depth, y, M, V, p, EI
  0.2580000E+03 -0.1377880E-02  0.2016850E+07 -0.2196499E+05  0.3827158E+02  0.9380747E+12 Line 10( 44): nodal depth, y, M, V, p, EI
  0.2640000E+03 -0.1896514E-02  0.1885853E+07 -0.2168805E+05  0.5404101E+02  0.9380747E+12 Line 10( 45): nodal depth, y, M, V, p, EI
  0.2700000E+03 -0.2342775E-02  0.1756786E+07 -0.2132060E+05  0.6844214E+02  0.9380747E+12 Line 10( 46): nodal depth, y, M, V, p, EI
  0.2760000E+03 -0.2721618E-02  0.1630171E+07 -0.2087088E+05  0.8146710E+02  0.9380747E+12 Line 10( 47): nodal depth, y, M, V, p, EI
  0.2820000E+03 -0.3037900E-02  0.1506475E+07 -0.2034712E+05  0.9311937E+02  0.9380747E+12 Line 10( 48): nodal depth, y, M, V, p, EI
  0.2880000E+03 -0.3296369E-02  0.1386120E+07 -0.1975752E+05  0.1034129E+03  0.9380747E+12 Line 10( 49): nodal depth, y, M, V, p, EI
  0.2940000E+03 -0.3501643E-02  0.1269478E+07 -0.1911017E+05  0.1123712E+03  0.9380747E+12 Line 10( 50): nodal depth, y, M, V, p, EI
  0.3000000E+03 -0.3658200E-02  0.1156871E+07 -0.1841297E+05  0.1200264E+03  0.9380747E+12 Line 10( 51): nodal depth, y, M, V, p, EI
  0.3060000E+03 -0.3770360E-02  0.1048576E+07 -0.1767364E+05  0.1264182E+03  0.9380747E+12 Line 10( 52): nodal depth, y, M, V, p, EI
  0.3120000E+03 -0.3842279E-02  0.9448236E+06 -0.1689961E+05  0.1315933E+03  0.9380747E+12 Line 10( 53): nodal depth, y, M, V, p, EI
  0.3180000E+03 -0.3877939E-02  0.8458018E+06 -0.1609801E+05  0.1356039E+03  0.9380747E+12 Line 10( 54): nodal depth, y, M, V, p, EI
  0.3240000E+03 -0.3881141E-02  0.7516553E+06 -0.1527568E+05  0.1385075E+03  0.9380747E+12 Line 10( 55): nodal depth, y, M, V, p, EI
  0.3300000E+03 -0.3855496E-02  0.6624892E+06 -0.1443906E+05  0.1403656E+03  0.9380747E+12 Line 10( 56): nodal depth, y, M, V, p, EI
  0.3360000E+03 -0.3804428E-02  0.5783712E+06 -0.1359424E+05  0.1412429E+03  0.9380747E+12 Line 10( 57): nodal depth, y, M, V, p, EI
  0.3420000E+03 -0.3731163E-02  0.4993335E+06 -0.1274689E+05  0.1412068E+03  0.9380747E+12 Line 10( 58): nodal depth, y, M, V, p, EI
  0.3480000E+03 -0.3638736E-02  0.4253754E+06 -0.1190229E+05  0.1403262E+03  0.9380747E+12 Line 10( 59): nodal depth, y, M, V, p, EI
  0.3540000E+03 -0.3529985E-02  0.3564658E+06 -0.1106529E+05  0.1386715E+03  0.9380747E+12 Line 10( 60): nodal depth, y, M, V, p, EI
  0.3600000E+03 -0.3407553E-02  0.2925456E+06 -0.1024034E+05  0.1363130E+03  0.9380747E+12 Line 10( 61): nodal depth, y, M, V, p, EI
  0.3660000E+03 -0.3273895E-02  0.2335305E+06 -0.9431438E+04  0.1333213E+03  0.9380747E+12 Line 10( 62): nodal depth, y, M, V, p, EI
  0.3720000E+03 -0.3131275E-02  0.1793131E+06 -0.8642176E+04  0.1297658E+03  0.9380747E+12 Line 10( 63): nodal depth, y, M, V, p, EI
  0.3780000E+03 -0.2981773E-02  0.1297660E+06 -0.7875734E+04  0.1257151E+03  0.9380747E+12 Line 10( 64): nodal depth, y, M, V, p, EI
  0.3840000E+03 -0.2827291E-02  0.8474353E+05 -0.7134882E+04  0.1212357E+03  0.9380747E+12 Line 10( 65): nodal depth, y, M, V, p, EI
  0.3900000E+03 -0.2669558E-02  0.4408494E+05 -0.6421998E+04  0.1163922E+03  0.9380747E+12 Line 10( 66): nodal depth, y, M, V, p, EI
  0.3960000E+03 -0.2510132E-02  0.7616126E+04 -0.5739080E+04  0.1112469E+03  0.9380747E+12 Line 10( 67): nodal depth, y, M, V, p, EI
  0.4020000E+03 -0.2350414E-02 -0.2484786E+05 -0.5087763E+04  0.1058590E+03  0.9380747E+12 Line 10( 68): nodal depth, y, M, V, p, EI
  0.4080000E+03 -0.2191650E-02 -0.5350072E+05 -0.4469330E+04  0.1002850E+03  0.9380747E+12 Line 10( 69): nodal depth, y, M, V, p, EI
  0.4140000E+03 -0.2034939E-02 -0.7854291E+05 -0.3884741E+04  0.9457803E+02  0.9380747E+12 Line 10( 70): nodal depth, y, M, V, p, EI
  0.4200000E+03 -0.1881242E-02 -0.1001797E+06 -0.3334643E+04  0.8878784E+02  0.9380747E+12 Line 10( 71): nodal depth, y, M, V, p, EI
  0.4260000E+03 -0.1731389E-02 -0.1186193E+06 -0.2819398E+04  0.8296075E+02  0.9380747E+12 Line 10( 72): nodal depth, y, M, V, p, EI
  0.4320000E+03 -0.1586089E-02 -0.1340715E+06 -0.2339097E+04  0.7713947E+02  0.9380747E+12 Line 10( 73): nodal depth, y, M, V, p, EI
  0.4380000E+03 -0.1445934E-02 -0.1467456E+06 -0.1893589E+04  0.7136309E+02  0.9380747E+12 Line 10( 74): nodal depth, y, M, V, p, EI
  0.4440000E+03 -0.1311410E-02 -0.1568495E+06 -0.1482499E+04  0.6566708E+02  0.9380747E+12 Line 10( 75): nodal depth, y, M, V, p, EI
  0.4500000E+03 -0.1182906E-02 -0.1645882E+06 -0.1105248E+04  0.6008327E+02  0.9380747E+12 Line 10( 76): nodal depth, y, M, V, p, EI
  0.4560000E+03 -0.1060718E-02 -0.1701626E+06 -0.7610781E+03  0.5463997E+02  0.9380747E+12 Line 10( 77): nodal depth, y, M, V, p, EI
  0.4620000E+03 -0.9450608E-03 -0.1737687E+06 -0.4490723E+03  0.4936197E+02  0.9380747E+12 Line 10( 78): nodal depth, y, M, V, p, EI
  0.4680000E+03 -0.8360718E-03 -0.1755964E+06 -0.1681743E+03  0.4427069E+02  0.9380747E+12 Line 10( 79): nodal depth, y, M, V, p, EI
  0.4740000E+03 -0.7338217E-03 -0.1758290E+06  0.8279059E+02  0.3938429E+02  0.9380747E+12 Line 10( 80): nodal depth, y, M, V, p, EI
  0.4800000E+03 -0.6383192E-03 -0.1746425E+06  0.3050969E+03  0.3471780E+02  0.9380747E+12 Line 10( 81): nodal depth, y, M, V, p, EI
  0.4860000E+03 -0.5495188E-03 -0.1722047E+06  0.5001001E+03  0.3028327E+02  0.9380747E+12 Line 10( 82): nodal depth, y, M, V, p, EI
  0.4920000E+03 -0.4673271E-03 -0.1686755E+06  0.6692197E+03  0.2608993E+02  0.9380747E+12 Line 10( 83): nodal depth, y, M, V, p, EI
  0.4980000E+03 -0.3916086E-03 -0.1642057E+06  0.8139227E+03  0.2214440E+02  0.9380747E+12 Line 10( 84): nodal depth, y, M, V, p, EI
  0.5040000E+03 -0.3221917E-03 -0.1589374E+06  0.9357083E+03  0.1845081E+02  0.9380747E+12 Line 10( 85): nodal depth, y, M, V, p, EI
  0.5100000E+03 -0.2588742E-03 -0.1530037E+06  0.1036094E+04  0.1501104E+02  0.9380747E+12 Line 10( 86): nodal depth, y, M, V, p, EI
  0.5160000E+03 -0.2014285E-03 -0.1465285E+06  0.1116602E+04  0.1182489E+02  0.9380747E+12 Line 10( 87): nodal depth, y, M, V, p, EI
  0.5220000E+03 -0.1496061E-03 -0.1396264E+06  0.1178747E+04  0.8890256E+01  0.9380747E+12 Line 10( 88): nodal depth, y, M, V, p, EI
  0.5280000E+03 -0.1031420E-03 -0.1324032E+06  0.1224028E+04  0.6203342E+01  0.9380747E+12 Line 10( 89): nodal depth, y, M, V, p, EI
  0.5340000E+03 -0.6175906E-04 -0.1249556E+06  0.1253914E+04  0.3758842E+01  0.9380747E+12 Line 10( 90): nodal depth, y, M, V, p, EI
  0.5400000E+03 -0.2517149E-04 -0.1173718E+06  0.1269841E+04  0.1550118E+01  0.9380747E+12 Line 10( 91): nodal depth, y, M, V, p, EI
  0.5460000E+03  0.6911764E-05 -0.1097312E+06  0.1273200E+04 -0.4306138E+00  0.9380747E+12 Line 10( 92): nodal depth, y, M, V, p, EI
  0.5520000E+03  0.3478392E-04 -0.1021054E+06  0.1265332E+04 -0.2192113E+01  0.9380747E+12 Line 10( 93): nodal depth, y, M, V, p, EI
  0.5580000E+03  0.5873763E-04 -0.9455762E+05  0.1247523E+04 -0.3743946E+01  0.9380747E+12 Line 10( 94): nodal depth, y, M, V, p, EI
  0.5640000E+03  0.7906256E-04 -0.8714394E+05  0.1221003E+04 -0.5096328E+01  0.9380747E+12 Line 10( 95): nodal depth, y, M, V, p, EI
  0.5700000E+03  0.9604320E-04 -0.7991305E+05  0.1186934E+04 -0.6259974E+01  0.9380747E+12 Line 10( 96): nodal depth, y, M, V, p, EI
  0.5760000E+03  0.1099571E-03 -0.7290691E+05  0.1146416E+04 -0.7245953E+01  0.9380747E+12 Line 10( 97): nodal depth, y, M, V, p, EI
  0.5820000E+03  0.1210730E-03 -0.6616107E+05  0.1100481E+04 -0.8065558E+01  0.9380747E+12 Line 10( 98): nodal depth, y, M, V, p, EI
  0.5880000E+03  0.1296499E-03 -0.5970507E+05  0.1050094E+04 -0.8730186E+01  0.9380747E+12 Line 10( 99): nodal depth, y, M, V, p, EI
  0.5940000E+03  0.1359356E-03 -0.5356291E+05  0.9961500E+03 -0.9251217E+01  0.9380747E+12 Line 10(100): nodal depth, y, M, V, p, EI
  0.6000000E+03  0.1401657E-03 -0.4775338E+05  0.9394766E+03 -0.9639920E+01  0.9380747E+12 Line 10(101): nodal depth, y, M, V, p, EI
  0.6060000E+03  0.1425632E-03 -0.4229051E+05  0.8808348E+03 -0.9907352E+01  0.9380747E+12 Line 10(102): nodal depth, y, M, V, p, EI
  0.6120000E+03  0.1433377E-03 -0.3718399E+05  0.8209199E+03 -0.1006428E+02  0.9380747E+12 Line 10(103): nodal depth, y, M, V, p, EI
  0.6180000E+03  0.1426853E-03 -0.3243950E+05  0.7603638E+03 -0.1012110E+02  0.9380747E+12 Line 10(104): nodal depth, y, M, V, p, EI
  0.6240000E+03  0.1407879E-03 -0.2805912E+05  0.6997371E+03 -0.1008778E+02  0.9380747E+12 Line 10(105): nodal depth, y, M, V, p, EI
  0.6300000E+03  0.1378137E-03 -0.2404168E+05  0.6395524E+03 -0.9973800E+01  0.9380747E+12 Line 10(106): nodal depth, y, M, V, p, EI
  0.6360000E+03  0.1339169E-03 -0.2038312E+05  0.5802667E+03 -0.9788106E+01  0.9380747E+12 Line 10(107): nodal depth, y, M, V, p, EI
  0.6420000E+03  0.1292379E-03 -0.1707677E+05  0.5222851E+03 -0.9539069E+01  0.9380747E+12 Line 10(108): nodal depth, y, M, V, p, EI
  0.6480000E+03  0.1239035E-03 -0.1411369E+05  0.4659646E+03 -0.9234459E+01  0.9380747E+12 Line 10(109): nodal depth, y, M, V, p, EI
  0.6540000E+03  0.1180274E-03 -0.1148295E+05  0.4116169E+03 -0.8881417E+01  0.9380747E+12 Line 10(110): nodal depth, y, M, V, p, EI
  0.6600000E+03  0.1117107E-03 -0.9171850E+04  0.3595133E+03 -0.8486445E+01  0.9380747E+12 Line 10(111): nodal depth, y, M, V, p, EI
  0.6660000E+03  0.1050420E-03 -0.7166192E+04  0.3098878E+03 -0.8055394E+01  0.9380747E+12 Line 10(112): nodal depth, y, M, V, p, EI
  0.6720000E+03  0.9809835E-04 -0.5450473E+04  0.2629413E+03 -0.7593461E+01  0.9380747E+12 Line 10(113): nodal depth, y, M, V, p, EI
  0.6780000E+03  0.9094548E-04 -0.4008077E+04  0.2188453E+03 -0.7105197E+01  0.9380747E+12 Line 10(114): nodal depth, y, M, V, p, EI
  0.6840000E+03  0.8363879E-04 -0.2821438E+04  0.1777461E+03 -0.6594516E+01  0.9380747E+12 Line 10(115): nodal depth, y, M, V, p, EI
  0.6900000E+03  0.7622383E-04 -0.1872179E+04  0.1397685E+03 -0.6064709E+01  0.9380747E+12 Line 10(116): nodal depth, y, M, V, p, EI
  0.6960000E+03  0.6873702E-04 -0.1141236E+04  0.1050189E+03 -0.5518467E+01  0.9380747E+12 Line 10(117): nodal depth, y, M, V, p, EI
  0.7020000E+03  0.6120641E-04 -0.6089486E+03  0.7358982E+02 -0.4957906E+01  0.9380747E+12 Line 10(118): nodal depth, y, M, V, p, EI
  0.7080000E+03  0.5365244E-04 -0.2551412E+03  0.4556229E+02 -0.4384603E+01  0.9380747E+12 Line 10(119): nodal depth, y, M, V, p, EI
  0.7140000E+03  0.4608867E-04 -0.5917760E+02  0.2100961E+02 -0.3799625E+01  0.9380747E+12 Line 10(120): nodal depth, y, M, V, p, EI
  0.7200000E+03  0.3852263E-04  0.0000000E+00  0.0000000E+00 -0.3203577E+01  0.9380747E+12 Line 10(121): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.5000000E+05  0.1339854E+00  0.3935879E+07  0.5000000E+05 -0.8848191E-03     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
